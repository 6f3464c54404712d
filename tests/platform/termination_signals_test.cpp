// SIGTERM, SIGHUP and SIGINT: one signal asks for an orderly end in the next
// wait; a second one, or an orderly end that does not come in time, makes the
// handler write the prepared map itself and end by the signal.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/termination_signals.h"

namespace tessel {
namespace {

namespace fs = std::filesystem;

class TerminationSignals : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tessel-signals-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGALRM}) std::signal(signal, SIG_DFL);
        clearTerminationRequest();
        clearLastResort();
        fs::remove_all(folder_);
    }
    std::string recoverPath() const { return (folder_ / "RECOVER.MAP").string(); }
    std::string contents() const {
        std::ifstream in(recoverPath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool onlyTheFileIsLeft() const {
        int entries = 0;
        for (const auto& entry : fs::directory_iterator(folder_))
            entries += entry.path().filename() == "RECOVER.MAP" ? 1 : 100;
        return entries == 1;
    }

    fs::path folder_;
};

TEST_F(TerminationSignals, OneSignalAsksTheNextWaitForAnOrderlyEnd) {
    installTerminationSignals();
    std::raise(SIGHUP);
    EXPECT_EQ(terminationSignal(), SIGHUP);
    try {
        throwIfTerminationRequested();
        ADD_FAILURE() << "no TerminationRequested thrown";
    } catch (const TerminationRequested& request) {
        EXPECT_EQ(request.signal, SIGHUP);
    }
}

TEST_F(TerminationSignals, ASecondSignalMakesTheHandlerKeepTheMapAndEnd) {
    EXPECT_EXIT(
        {
            installTerminationSignals();
            prepareLastResort(recoverPath(), "the map's bytes", "tessel: unsaved map kept in RECOVER.MAP\n");
            std::raise(SIGINT);
            std::raise(SIGINT);
        },
        ::testing::KilledBySignal(SIGINT), "tessel: unsaved map kept in RECOVER.MAP");
    EXPECT_EQ(contents(), "the map's bytes");
    EXPECT_TRUE(onlyTheFileIsLeft()) << "the handler's temporary file is gone";
}

// The editor stuck inside a call (a display server that hangs) never reaches a wait.
TEST_F(TerminationSignals, AnOrderlyEndThatDoesNotComeInTimeIsMadeByTheHandler) {
    EXPECT_EXIT(
        {
            installTerminationSignals();
            prepareLastResort(recoverPath(), "stuck", "tessel: unsaved map kept in RECOVER.MAP\n");
            std::raise(SIGTERM);
            for (;;) ::pause();
        },
        ::testing::KilledBySignal(SIGTERM), "kept");
    EXPECT_EQ(contents(), "stuck");
}

TEST_F(TerminationSignals, WithNothingPreparedTheHandlerJustEnds) {
    EXPECT_EXIT(
        {
            installTerminationSignals();
            std::raise(SIGTERM);
            std::raise(SIGTERM);
        },
        ::testing::KilledBySignal(SIGTERM), "");
    EXPECT_FALSE(fs::exists(recoverPath()));
}

}  // namespace
}  // namespace tessel
