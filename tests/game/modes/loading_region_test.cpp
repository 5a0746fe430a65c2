/*
 * Tests how the player's region is looked up over HTTP and which flag a country code gets. The
 * component asks its url once its object becomes active and writes the answer to the user data,
 * while the test steps the frames and waits for a result.
 */
#include "game/modes/pvp/country/loading_region.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "game/core/data/data_manager.h"
#include "support/real_time.h"
#include "support/test_server.h"

namespace wt {
namespace {

TEST(LoadingRegion, TheAnswerBecomesThePlayersRegion) {
    // Readable JSON without a usable code falls back to VN. A failed status or an unreadable body
    // leaves the region empty.
    const struct {
        const char* body;
        int status;
        const char* region;
    } kCases[] = {{R"({"country_code":"JP","city":"Nara"})", 200, "JP"},
                  {R"({"country_code":""})", 200, "VN"},
                  {"{}", 200, "VN"},
                  {"<html>", 200, ""},
                  {R"({"country_code":"JP"})", 500, ""}};
    for (const auto& [body, status, region] : kCases) {
        TestServer server;
        server.Serve("/", body, status);
        Runtime runtime;
        Log::Capture log;
        // Created inactive so that the url is in place before activation sends the request.
        Object& object = Object::CreateInactive("Region");
        object.Add<LoadingRegion>().url = server.Url("/");
        object.SetActive(true);

        const std::string& found = DataManager::InstanceUserData().region;
        // A failed lookup never fills the region, so a logged warning ends the wait as well.
        StepUntil(runtime, [&] { return !found.empty() || !log.TakeWarnings().empty(); });
        EXPECT_EQ(found, region) << body;
        EXPECT_TRUE(log.TakeErrors().empty()) << body;
    }
}

TEST(LoadingRegion, FramesGoOnWhileTheServerNeverAnswers) {
    TestServer server;
    server.Hang("/");
    Runtime runtime;
    Object& object = Object::CreateInactive("Region");
    object.Add<LoadingRegion>().url = server.Url("/");
    object.SetActive(true);
    StepUntil(runtime, [&] { return !server.Requests().empty(); });
    ASSERT_EQ(server.Requests().size(), 1u);
    // The request has arrived and stays open; a second of frames must still pass without a region
    // being made up.
    runtime.Run(1);
    EXPECT_EQ(DataManager::InstanceUserData().region, "");
}

TEST(LoadingRegion, OnlyExactCodesHaveAFlagOfTheirOwn) {
    Runtime runtime;
    const Sprite world = LoadingRegion::Flag(-1);
    for (const auto code : LoadingRegion::kCountries) EXPECT_NE(LoadingRegion::Flag(code), world) << code;
    // Codes are matched exactly, case included, and unknown ones share the world flag of index -1.
    for (const char* code : {"GB", "vn", ""}) EXPECT_EQ(LoadingRegion::Flag(code), world) << code;
    EXPECT_EQ(LoadingRegion::Flag("UK"), LoadingRegion::Flag(5));
}

}  // namespace
}  // namespace wt
