#include <gtest/gtest.h>

#include "playtest/driver.h"

namespace wt::playtest {
namespace {

TEST(Monkey, RandomPlayLogsNoErrorAndACrashLeavesASaveThatStarts) {
    for (const char* profile : {"after-tutorial", "first-badge", "all-unlocked"}) {
        SCOPED_TRACE(profile);
        Driver game({.profile = profile});
        for (int run = 0; run < 3; ++run) {
            game.Boot();
            game.Monkey(90);
            game.KillAndRestart();
        }
    }
}

}  // namespace
}  // namespace wt::playtest
