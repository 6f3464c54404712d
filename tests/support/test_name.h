#pragma once
// The running test's "Suite.Test" as a file name can hold it: letters,
// digits and '.', everything else '-'.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace tessel::testing {

inline std::string runningTestFileName() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "outside-a-test";
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.') c = '-';
    return name.substr(0, 120);  // room for more in a file name of at most 255 bytes
}

}  // namespace tessel::testing
