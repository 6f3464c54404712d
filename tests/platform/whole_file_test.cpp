// Reading a file whole: what a limit does, and what is refused with which
// number, for the picture sheet and the map files alike.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/whole_file.h"
#include "tests/support/raised_error.h"
#include "tests/support/scratch_folder.h"

namespace tessel::testing {
namespace {

// Checks readWholeFile against real files, folders and a named pipe made in a scratch folder. The
// limit is a byte count, and BeyondLimit decides whether a longer file raises an error or is cut
// there. Failures come back as a ServiceError whose code tells the kinds of fault apart.
class WholeFile : public ::testing::Test {
protected:
    ScratchFolder folder;
};

TEST_F(WholeFile, ReadsEveryByteUpToTheLimit) {
    // The explicit length 5 keeps the zero byte and the 0xFF after it; without it the string would
    // end at the zero.
    const std::string bytes = std::string("1\r\n\0\xff", 5) + std::string(70000, 'x');
    writeBytes(folder / "A.MAP", bytes);
    // The limit equals the size, 70005 bytes, so a file that just fits is accepted.
    EXPECT_EQ(readWholeFile(folder / "A.MAP", bytes.size(), BeyondLimit::Refused), bytes);
    EXPECT_EQ(readWholeFile(folder / "A.MAP", bytes.size(), BeyondLimit::Unread), bytes);
    writeBytes(folder / "EMPTY", "");
    EXPECT_EQ(readWholeFile(folder / "EMPTY", 10, BeyondLimit::Refused), "");
}

TEST_F(WholeFile, ALongerFileIsRefusedOrCutAtTheLimit) {
    writeBytes(folder / "LONG", "0123456789");
    EXPECT_EQ(raisedCode([&] { readWholeFile(folder / "LONG", 9, BeyondLimit::Refused); }), 7);
    EXPECT_EQ(readWholeFile(folder / "LONG", 4, BeyondLimit::Unread), "0123");
}

TEST_F(WholeFile, WhatIsNoFileIsRefusedWithItsNumberAndName) {
    std::filesystem::create_directory(folder / "DIR");
    // Opening a pipe for reading normally blocks until a writer appears, so a reader that did not
    // guard against this would hang the test here.
    ASSERT_EQ(::mkfifo((folder / "PIPE").c_str(), 0644), 0);
    const struct {
        const char* name;
        std::string path;
        int code;
    } cases[] = {
        {"a missing file", folder / "MISSING", 53},
        {"a missing folder", folder / "NOWHERE/A.MAP", 76},
        {"a folder", folder / "DIR", 75},
        {"a named pipe, without waiting for a writer", folder / "PIPE", 75},
    };
    for (const auto& c : cases) {
        for (BeyondLimit beyond : {BeyondLimit::Refused, BeyondLimit::Unread}) {
            const ServiceError error = raisedError([&] { readWholeFile(c.path, 100, beyond); });
            EXPECT_EQ(error.code, c.code) << c.name;
            // Searching backwards from position 0 can match just at the start, so the detail must
            // begin with the path.
            EXPECT_EQ(error.detail.rfind(c.path, 0), 0u) << c.name << ": " << error.detail;
        }
    }
    EXPECT_EQ(raisedError([&] { readWholeFile(folder / "MISSING", 1, BeyondLimit::Unread); }).detail,
              folder / "MISSING" + ": file not found");
}

}  // namespace
}  // namespace tessel::testing
