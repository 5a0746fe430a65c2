/*
 * Sends requests to a local test server and turns each outcome into one string, either the body or
 * the failure, which the checks compare. Responses are filled in while the runtime is stepped.
 */
#include "engine/io/net/http.h"

#include <gmock/gmock.h>

#include "engine/core/run/runtime.h"
#include "support/real_time.h"
#include "support/test_server.h"

namespace wt {
namespace {

TEST(Http, FetchesABodyAndReportsEachKindOfFailure) {
    TestServer server;
    server.Serve("/level", "1,2,3");
    server.Serve("/huge", std::string(5000, 'x'));
    server.Hang("/slow");
    Runtime runtime;
    const auto fetch = [&](const std::string& url, float seconds = 20) {
        const auto response = Http::Get(url, {.seconds = seconds, .bytes = 1000});
        // A request never completes within Get itself, so the caller has to keep the response and
        // step the runtime.
        EXPECT_FALSE(response->done);
        if (!StepUntil(runtime, [&] { return response->done; })) return "no answer from " + url;
        // A failed response carries no partial body, even when the size limit of 1000 bytes cut it
        // off.
        EXPECT_TRUE(response->Ok() || response->body.empty());
        return response->Ok() ? response->body : "failed: " + response->error;
    };

    Http::Get(server.Url("/slow"));  // Dropped at once; it must not disturb the others.
    EXPECT_EQ(fetch(server.Url("/level")), "1,2,3");
    EXPECT_EQ(fetch(server.Url("/missing")), "failed: status 404");
    EXPECT_EQ(fetch(server.Url("/huge")), "failed: the reply is longer than 1000 bytes");
    EXPECT_EQ(fetch(server.Url("/slow"), 0.1f), "failed: Timeout was reached");
    EXPECT_EQ(fetch("file:///etc/hostname"), "failed: Unsupported protocol");
    EXPECT_THAT(fetch(""), testing::StartsWith("failed"));
}

}  // namespace
}  // namespace wt
