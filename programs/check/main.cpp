// tessel-check MAP...: reads each map file as "OPEN MAP" does and reports,
// one a line, what the editor would never have written. For designers and
// for CI: the exit status says whether every file was clean.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "check/map_file_check.h"

namespace {

constexpr const char* Usage = "usage: tessel-check MAP...\n";
constexpr const char* Help =
    "Reads each map file as the editor's \"OPEN MAP\" does and prints, one a line, what\n"
    "the editor would never have written, as FILE:LINE:FIELD: text, sorted by line\n"
    "and field (map column c of row r is line r + 5, field c + 1; the ghost columns\n"
    "are fields 1 and 34). A file that cannot be read is reported as\n"
    "FILE: ERROR n: TEXT on standard error.\n"
    "\n"
    "  --help     show this text; --version: show the version\n"
    "  --         every word after it is a file name\n"
    "\n"
    "Exit status: 0 every file is clean; 1 there were findings; 2 a file could not\n"
    "be read, or bad arguments.\n";

}  // namespace

// All arguments are sorted out before the first file is opened, so a bad option ends the run with
// nothing checked. The first of --help, --version or a bad option decides, even after file names.
int main(int argc, char** argv) {
    std::vector<std::string> files;
    bool namesOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (!namesOnly && word == "--") {
            namesOnly = true;
        } else if (!namesOnly && word == "--help") {
            std::fputs(Usage, stdout);
            std::fputs(Help, stdout);
            return 0;
        } else if (!namesOnly && word == "--version") {
            std::printf("tessel-check %s\n", TESSEL_VERSION);
            // A lone "-" is too short to count as an option here and is taken as a file name.
            // After "--", so is a word such as "-map".
            return 0;
        } else if (!namesOnly && word.size() > 1 && word[0] == '-') {
            std::fputs(Usage, stderr);
            return 2;
        } else {
            files.push_back(word);
        }
    }
    if (files.empty()) {
        std::fputs(Usage, stderr);
        return 2;
    }
    try {
        bool unreadable = false, findings = false;
        for (const std::string& file : files) {
            const tessel::MapFileCheck check = tessel::checkMapFile(file);
            if (check.errorCode != 0) {
                // Standard output may be buffered. Flushing it first keeps the findings of earlier
                // files ahead of this error when both streams go to the same place.
                std::fflush(stdout);
                std::fprintf(stderr, "%s\n", tessel::readErrorLine(file, check.errorCode).c_str());
                // A file that cannot be read is only remembered, and the loop goes on, so one bad
                // name does not hide the findings in the files after it.
                unreadable = true;
                continue;
            }
            for (const tessel::Finding& finding : check.findings)
                std::printf("%s\n", tessel::findingLine(file, finding).c_str());
            findings = findings || !check.findings.empty();
        }
        // Unreadable outranks findings: one file with findings and one that cannot be read give 2,
        // not 1.
        return unreadable ? 2 : findings ? 1 : 0;
    } catch (const std::exception& error) {
        // An exception, unlike an error code, ends the whole run; the files left over are not
        // checked.
        std::fprintf(stderr, "tessel-check: %s\n", error.what());
        return 2;
    }
}
