/*
 * Starts a program with posix_spawn, waits for it to end and hands back its exit status and what
 * it wrote to both output streams. The output goes to two files in a scratch folder, not through
 * pipes, so the wait can come first and the reading after it: a child with much to print cannot
 * stall on a full pipe. The scratch folder goes when the function returns, after the files have
 * been read into the result.
 */
#include "tests/support/program_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "tests/support/scratch_folder.h"

extern char** environ;

namespace tessel::testing {

ProgramResult runProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& folder) {
    namespace fs = std::filesystem;
    const ScratchFolder capture;  // what the program prints
    const fs::path outPath = capture / "out", errPath = capture / "err";

    // envp, and argv further down, hold bare pointers into these strings, so each list of strings
    // is finished before the first address is taken; a later push_back could move them.
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        if (variable.starts_with("DISPLAY=") || variable.starts_with("WAYLAND_DISPLAY=")) continue;
        environment.push_back(variable);
    }
    std::vector<char*> envp;
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);

    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The child carries out these actions before it executes the program, so a relative program
    // path is looked up from folder.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child = 0;
    const int failed = ::posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) throw std::runtime_error("cannot start " + program);

    int wstatus = 0;
    while (::waitpid(child, &wstatus, 0) < 0) {}
    ProgramResult result;
    // An exit(3) gives 3; a child ended by a signal has no exit status and gives -1.
    result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    result.out = readBytes(outPath);
    result.err = readBytes(errPath);
    return result;
}

}  // namespace tessel::testing
