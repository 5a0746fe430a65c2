#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace wt::Http {

struct Limits {
    float seconds = 10;
    std::size_t bytes = 1 << 20;
};

/// The outcome of a request: `co_await Until([&] { return response->done; })`.
struct Response {
    bool done = false;
    int status = 0;
    std::string body;   ///< Empty after a failure.
    std::string error;  ///< Why it failed; a status outside 200..299 is a failure too.

    bool Ok() const { return done && error.empty(); }
};

/// Starts a GET of an http or https address. It never blocks, and ends in a later frame at the earliest.
/// Dropping the response cancels the request.
std::shared_ptr<const Response> Get(const std::string& url, Limits limits = {});

}  // namespace wt::Http
