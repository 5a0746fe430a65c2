/*
 * Runs the tests with SDL on drivers that need neither a display nor a sound device, and turns
 * logged errors into test failures.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/core/diagnostics/log.h"

namespace {

/// Fails any test that logs an error it did not capture itself.
class FailOnLoggedError : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { log_.emplace(); }

    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& error : log_->TakeErrors()) ADD_FAILURE() << "logged error: " << error;
        log_.reset();
    }

    std::optional<wt::Log::Capture> log_;
};

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::InitGoogleTest(&argc, argv);
    // GoogleTest owns the listener. Being last in the list, it gets the end of a test before the
    // default printer does, so its failures are in the printed result.
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnLoggedError);
    return RUN_ALL_TESTS();
}
