/*
 * Checks how settings are read from a JSON file, how the service log keeps to its size, and in
 * which frames the local ads act. The tests that reach the services through Vendors create a
 * Runtime first, and the ads test then steps it by hand to see what each frame changes.
 */
#include "vendors/vendors.h"

#include <gmock/gmock.h>

#include <sstream>

#include "engine/core/run/runtime.h"
#include "engine/core/run/time.h"
#include "engine/io/storage/files.h"
#include "support/service_spy.h"
#include "support/temp_folder.h"

namespace wt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Settings, ReadsAFileAndRefusesEachBadOneByName) {
    const TempFolder folder;
    const auto load = [&](const char* text) {
        Files::WriteAtomic(folder / "settings.json", text);
        return Settings::Load(folder / "settings.json");
    };
    const Settings settings = load(R"({"ads":"close","online":false,"remote":{"a":1},"levelUrl":"http://x/"})");
    EXPECT_EQ(settings.ads, AdMode::Close);
    EXPECT_FALSE(settings.device.online);
    EXPECT_EQ(settings.remote.Dump(), R"({"a":1})");
    EXPECT_EQ(settings.levelUrl, "http://x/");

    // Each message must name the culprit: the unknown key, the key whose value is refused, or the
    // file itself when the JSON is broken.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"adz":"pay"})", "unknown setting 'adz'"},
        {R"({"store":"steal"})", "'store': expected one of ask, buy, cancel, fail"},
        {R"({"memoryMb":-1})", "'memoryMb'"},
        {R"({"remote":[1]})", "'remote'"},
        {"{", "settings.json"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { load(bad.first); }, testing::ThrowsMessage<std::exception>(HasSubstr(bad.second)));
    }
    EXPECT_ANY_THROW(Settings::Load(folder / "missing.json"));
}

TEST(ServiceLog, StaysBoundedInWholeLinesAndHoldsNoKey) {
    const TempFolder folder;
    Runtime runtime;
    Vendors& vendors = Vendors::Get();
    vendors.log.Open(folder / "services.jsonl", 2000);
    // A tick's line takes more than 50 bytes, so 200 of them come to over 10,000 and old lines
    // have to go. The last tick must outlive the calls that follow it.
    for (int i = 0; i < 200; ++i) vendors.analytics->LogEvent("Tick", {{"i", i}});
    // The same word goes in as key or token everywhere, so one search of the log finds a leak from
    // any of these calls.
    vendors.ads->Start("secret", {});
    vendors.attribution->Start("secret", "app", nullptr, nullptr);
    vendors.attribution->SetUninstallToken("secret");
    vendors.metrics->Activate("secret", false);

    const std::string text = Files::Read(folder / "services.jsonl").value();
    EXPECT_LE(text.size(), 2000u);
    EXPECT_THAT(text, HasSubstr(R"({"service":"analytics","name":"Tick","params":{"i":199}})"));
    EXPECT_THAT(text, testing::Not(HasSubstr("secret")));
    std::istringstream lines(text);
    // A log trimmed in the middle of a line would leave a piece that does not parse.
    for (std::string line; std::getline(lines, line);) EXPECT_NO_THROW(Json::Parse(line));
}

TEST(LocalAds, PausesTheAppAndAnswersInOrderInLaterFrames) {
    Runtime runtime;
    AdService& ads = *Vendors::Get().ads;
    ads.Load(AdFormat::Rewarded, "unit");
    EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded));
    runtime.Step();

    // Made after the ad has loaded, so that whatever loading logs stays out of the names compared
    // below.
    const ServiceSpy spy;
    ads.Show(AdFormat::Rewarded, "test");
    EXPECT_FALSE(Runtime::IsPaused());
    runtime.Step();
    EXPECT_TRUE(Runtime::IsPaused());
    runtime.Step();
    // The step that lifts the pause still has a delta of zero, so game time does not move on in
    // it.
    EXPECT_EQ(Time::Delta(), 0);
    EXPECT_FALSE(Runtime::IsPaused());
    EXPECT_THAT(spy.Names("ads"), ElementsAre("show", "displayed", "revenue", "reward", "hidden"));
}

}  // namespace
}  // namespace wt
