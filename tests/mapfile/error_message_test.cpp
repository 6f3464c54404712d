// The messages a refused open or save shows: the code and a short text that
// the font can draw and the message box can hold.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "platform/file_errors.h"

namespace tessel {
namespace {

// Both message tests run over this list, so a code added here needs a text of its own that fits
// the box and breaks between words.
const int editorCodes[] = {5, 6, 7, 9, 11, 13, 14, 52, 53, 54, 55, 57, 61, 62, 64, 67, 68, 70, 71, 72, 75, 76};

bool fontHas(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string(" #.:'/?(),-;\\*").find(c) != std::string::npos;
}

TEST(ErrorMessage, EveryCodeHasItsOwnTextInTheFontsCharactersAndFitsTheBox) {
    for (int code : editorCodes) {
        const std::string message = errorMessage(code);
        // rfind from position 0 can only match at the start, so this tests the prefix.
        EXPECT_EQ(message.rfind("ERROR " + std::to_string(code) + ":", 0), 0u) << message;
        EXPECT_LE(message.size(), 48u) << message;
        for (char c : message) EXPECT_TRUE(fontHas(c)) << message;
        EXPECT_NE(errorText(code), errorText(-1)) << code;  // not the text for unknown codes
    }
    EXPECT_EQ(errorMessage(53), "ERROR 53:FILE NOT FOUND");
}

TEST(ErrorMessage, ALongMessageBreaksBetweenWords) {
    // A line holds 24 characters. "ERROR 70:PERMISSION" has 19, so five blanks move DENIED to the
    // second line; "ERROR 62:INPUT PAST END " has 24 already and needs none.
    EXPECT_EQ(errorMessage(70), "ERROR 70:PERMISSION     DENIED");
    EXPECT_EQ(errorMessage(62), "ERROR 62:INPUT PAST END OF FILE");
    for (int code : editorCodes) {
        const std::string message = errorMessage(code);
        if (message.size() > 24) {
            // The break falls between index 23 and 24, so a blank at either means that no word is
            // cut.
            EXPECT_TRUE(message[23] == ' ' || message[24] == ' ') << message;
        }
    }
}

TEST(ErrorCodeForErrno, NamesTheFileErrorsTheEditorKnows) {
    const struct {
        int systemError;
        int code;
    } cases[] = {
        {ENOENT, 53},       {ENOTDIR, 76}, {EACCES, 70}, {EPERM, 70}, {EROFS, 70}, {ENOSPC, 61}, {EDQUOT, 61},
        {ENAMETOOLONG, 64}, {EMFILE, 67},  {ENFILE, 67}, {EIO, 57},   {ENXIO, 68}, {EISDIR, 75}, {ELOOP, 75},
    };
    for (const auto& c : cases) EXPECT_EQ(errorCodeForErrno(c.systemError), c.code) << c.systemError;
}

}  // namespace
}  // namespace tessel
