#include <gtest/gtest.h>

#include "engine/ui/system/inspect.h"
#include "playtest/driver.h"

namespace wt::playtest {
namespace {

constexpr int kLooksPerRun = 9;
constexpr float kSecondsBetweenLooks = 10;

/// Random screens reach what no tour does, so each is checked for a button that would swallow a tap.
void ExpectNoDeadButton() {
    for (const std::string& fault : ui::AuditLayout()) {
        EXPECT_EQ(fault.find("does nothing"), std::string::npos) << fault;
    }
}

TEST(Monkey, RandomPlayLogsNoErrorMeetsNoDeadButtonAndACrashLeavesASaveThatStarts) {
    for (const char* profile : {"after-tutorial", "first-badge", "all-unlocked"}) {
        SCOPED_TRACE(profile);
        Driver game({.profile = profile});
        for (int run = 0; run < 3; ++run) {
            game.Boot();
            for (int look = 0; look < kLooksPerRun; ++look) {
                game.Monkey(kSecondsBetweenLooks);
                ExpectNoDeadButton();
            }
            game.KillAndRestart();
        }
    }
}

}  // namespace
}  // namespace wt::playtest
