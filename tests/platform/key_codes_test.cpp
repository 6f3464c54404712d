// The editor's key codes, as every backend gives them.
#include "platform/key_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessel {
namespace {

// These tests call the key code functions directly, with no machine or queue. Named keys are
// checked from a table, one test for each row, and the tests after it cover modifiers, Ctrl with a
// letter, typed text cut into single bytes, and the rule for dropping repeats. Where a key has no
// code for the editor, the answer is an empty optional or an empty list.
struct NamedKeyCase {
    const char* name;
    NamedKey key;
    std::string code;
};

class NamedKeys : public ::testing::TestWithParam<NamedKeyCase> {};

// namedKeyCode returns an optional, which equals the string only if it holds a value, so a key
// without a code fails here.
TEST_P(NamedKeys, ComeAsTheirPcCodes) { EXPECT_EQ(namedKeyCode(GetParam().key), GetParam().code); }

// Keys without a character of their own are two bytes, a zero and a second byte, and need the
// explicit length 2 to keep the zero. A second byte that is a digit from 0 to 7 could not be
// written this way, as C++ would read it as part of the octal escape. The names become test names,
// so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Keys, NamedKeys,
    ::testing::Values(NamedKeyCase{"Backspace", NamedKey::Backspace, "\b"}, NamedKeyCase{"Tab", NamedKey::Tab, "\t"},
                      NamedKeyCase{"Enter", NamedKey::Enter, "\r"}, NamedKeyCase{"Escape", NamedKey::Escape, "\x1b"},
                      NamedKeyCase{"Up", NamedKey::Up, std::string("\0H", 2)},
                      NamedKeyCase{"Down", NamedKey::Down, std::string("\0P", 2)},
                      NamedKeyCase{"Left", NamedKey::Left, std::string("\0K", 2)},
                      NamedKeyCase{"Right", NamedKey::Right, std::string("\0M", 2)},
                      NamedKeyCase{"Home", NamedKey::Home, std::string("\0G", 2)},
                      NamedKeyCase{"End", NamedKey::End, std::string("\0O", 2)},
                      NamedKeyCase{"PageUp", NamedKey::PageUp, std::string("\0I", 2)},
                      NamedKeyCase{"PageDown", NamedKey::PageDown, std::string("\0Q", 2)},
                      NamedKeyCase{"Insert", NamedKey::Insert, std::string("\0R", 2)},
                      NamedKeyCase{"Delete", NamedKey::Delete, std::string("\0S", 2)},
                      NamedKeyCase{"F1", NamedKey::F1, std::string("\0;", 2)},
                      NamedKeyCase{"F10", NamedKey::F10, std::string("\0D", 2)},
                      NamedKeyCase{"F12", NamedKey::F12, std::string("\0\x86", 2)}),
    [](const ::testing::TestParamInfo<NamedKeyCase>& info) { return std::string(info.param.name); });

TEST(NamedKeyCodes, F11IsTheFullScreenSwitchAndReachesNoEditor) {
    EXPECT_EQ(namedKeyCode(NamedKey::F11), std::nullopt);
    EXPECT_EQ(namedKeyPress(NamedKey::F11, false, false, false), std::nullopt);
}

TEST(NamedKeyCodes, KeepTheirModifiers) {
    // The code stays the same as for the bare key; the modifiers travel beside it as flags.
    EXPECT_EQ(namedKeyPress(NamedKey::Up, true, true, false), (KeyPress{std::string("\0H", 2), true, true, false}));
}

TEST(ControlLetters, ComeAsControlCharactersInEitherCase) {
    // The code is the letter's place in the alphabet: z is 26, or 0x1a, and a is 1. Shift comes
    // from the second argument, not from the case of the letter.
    EXPECT_EQ(controlLetterPress('z', false), (KeyPress{"\x1a", true, false, false}));
    EXPECT_EQ(controlLetterPress('Z', true), (KeyPress{"\x1a", true, true, false}));
    EXPECT_EQ(controlLetterPress('a', false), (KeyPress{"\x01", true, false, false}));
    EXPECT_EQ(controlLetterPress('1', false), std::nullopt);
    // The bracket follows Z in ASCII, so simple arithmetic would turn it into 0x1b, the code of
    // Escape.
    EXPECT_EQ(controlLetterPress('[', false), std::nullopt);
}

TEST(Latin1Characters, KeepWhatTheEditorsBytesCanHold) {
    using Typed = std::vector<std::string>;
    EXPECT_EQ(latin1Characters("a"), Typed{"a"});
    EXPECT_EQ(latin1Characters("ab"), (Typed{"a", "b"}));
    // The input is UTF-8 and the result Latin-1: C3 A9 carries the bits 3 and 0x29, and 3 * 64 +
    // 0x29 = 0xE9.
    EXPECT_EQ(latin1Characters("\xC3\xA9"), Typed{"\xE9"});  // e acute
    EXPECT_TRUE(latin1Characters("\xE2\x82\xAC").empty());   // the euro sign has no byte
    EXPECT_TRUE(latin1Characters("\x7F").empty());           // Delete
    EXPECT_TRUE(latin1Characters("\x1b").empty());           // control characters are keys, not text
    EXPECT_TRUE(latin1Characters("\xC3").empty());           // cut short
    // Only the bad byte is skipped; the text after it is still read.
    EXPECT_EQ(latin1Characters("\xA9z"), Typed{"z"});        // a stray continuation byte
}

TEST(KeyRepeats, ARepeatOfTheKeyStillWaitingIsDropped) {
    const KeyPress right{std::string("\0M", 2)};
    const KeyPress left{std::string("\0K", 2)};
    EXPECT_TRUE(repeatIsDropped({right}, right, true));
    EXPECT_FALSE(repeatIsDropped({right}, right, false)) << "a new press always counts";
    EXPECT_FALSE(repeatIsDropped({}, right, true)) << "a repeat after the key was taken counts";
    // Only the last waiting key counts. Left was pressed after right, so this repeat of right is
    // kept, and dropping it would lose a movement.
    EXPECT_FALSE(repeatIsDropped({right, left}, right, true));
}

}  // namespace
}  // namespace tessel
