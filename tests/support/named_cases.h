#pragma once
// The cases of a parameterised suite are named by their `name` field:
//
//   INSTANTIATE_TEST_SUITE_P(Commands, MenuKeepsTest, ::testing::ValuesIn(keptCases), caseName);
//
// gives "Commands/MenuKeepsTest.LevelAndMenuStayAsTheyWere/OpenCancelled" for
// {"open cancelled", ...}. Each case type also prints as its name where
// GoogleTest shows the parameter (--gtest_list_tests, failures), with
//
//   friend void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }
#include <cctype>
#include <string>
#include <string_view>

namespace tessel::testing {

// "open cancelled" -> "OpenCancelled": every run of letters and digits starts
// with a capital, and everything else goes, as a test name must be.
inline std::string testNameOf(std::string_view name) {
    std::string result;
    bool wordStart = true;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\'') continue;  // "ACCEPT's" -> "ACCEPTs"
        if (!std::isalnum(byte)) {
            wordStart = true;
            continue;
        }
        result += wordStart ? static_cast<char>(std::toupper(byte)) : c;
        wordStart = false;
    }
    return result;
}

inline constexpr auto caseName = [](const auto& info) { return testNameOf(info.param.name); };

}  // namespace tessel::testing
