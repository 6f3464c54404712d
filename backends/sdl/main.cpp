// TESSEL, the level editor: the real window on SDL2.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/editor.h"
#include "app/replaced_files_place.h"
#include "backends/sdl/sdl_backend.h"
#include "platform/termination_signals.h"

int main(int argc, char** argv) {
    using tessel::CommandLine;
    const CommandLine line =
        tessel::checkGivenFile(tessel::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc)));
    switch (line.action) {
        case CommandLine::Action::Help: std::fputs(tessel::usageText().c_str(), stdout); return 0;
        case CommandLine::Action::Version: std::fputs(tessel::versionText().c_str(), stdout); return 0;
        case CommandLine::Action::Refuse:
            std::fprintf(stderr, "tessel: %s\n%s", line.problem.c_str(), tessel::usageText().c_str());
            return 2;
        case CommandLine::Action::Edit: break;
    }
    std::string map = line.file;
    // A folder that cannot be entered is reported by opening the file as given.
    if (!line.folder.empty() && ::chdir(line.folder.c_str()) != 0) map = line.given;

    // Under a file-size limit (ulimit -f) a write past it must fail with
    // EFBIG, which a save reports as a full disk, instead of killing the editor.
    std::signal(SIGXFSZ, SIG_IGN);
    tessel::installTerminationSignals();
    tessel::installBackend(tessel::makeSdlBackend());
    const int status =
        tessel::runEditor(map, [](tessel::Editor& editor) { tessel::keepReplacedFilesInStateFolder(editor.files); });
    if (const int signal = tessel::terminationSignal(); signal != 0) {
        // Ended as the signal asked, so that the parent sees the signal.
        tessel::installBackend(nullptr);
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
    return status;
}
