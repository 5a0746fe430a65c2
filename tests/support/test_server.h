#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace wt {

/// A web server on this machine's loopback address. A path that it was not given gets a 404.
class TestServer {
public:
    TestServer();
    ~TestServer();

    /// "http://127.0.0.1:PORT" and the path.
    std::string Url(const std::string& path = "") const;
    void Serve(const std::string& path, std::string body, int status = 200);
    /// Takes requests for that path, and never answers them.
    void Hang(const std::string& path) { Serve(path, "", kNoAnswer); }
    /// The paths asked for so far.
    std::vector<std::string> Requests() const;

private:
    static constexpr int kNoAnswer = 0;

    struct Reply {
        int status = 404;
        std::string body;
    };

    void Answer(int connection);

    int listener_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<std::string> requests_;
    std::vector<int> hanging_;
    std::thread thread_;
};

}  // namespace wt
