/*
 * Answers HTTP requests one at a time on a background thread, from a table of replies that a test
 * may fill in while it runs. The table and the list of requests are shared with the test's thread
 * under mutex_. The hanging connections need no lock, because the destructor touches them only
 * after joining the thread.
 */
#include "support/test_server.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace wt {

TestServer::TestServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0) {
        throw std::runtime_error("the test server cannot listen");
    }
    // The address was bound with port 0, which lets the system pick a free one; this reads back
    // which it was.
    getsockname(listener_, generic, &size);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] {
        for (int connection; (connection = accept(listener_, nullptr, nullptr)) >= 0;) Answer(connection);
    });
}

TestServer::~TestServer() {
    // The shutdown makes the blocked accept fail, which ends the thread's loop. The descriptor is
    // closed only after the join, so its number cannot be reused while the thread still accepts on
    // it.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
    for (const int connection : hanging_) close(connection);
}

std::string TestServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

void TestServer::Serve(const std::string& path, std::string body, int status) {
    const std::lock_guard lock(mutex_);
    replies_[path] = {status, std::move(body)};
}

std::vector<std::string> TestServer::Requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

void TestServer::Answer(int connection) {
    const timeval patience{.tv_sec = 2};
    // A client that falls silent for two seconds ends the read, and so cannot hold up the only
    // thread for good.
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::string request;
    for (char letter; !request.ends_with("\r\n\r\n") && read(connection, &letter, 1) == 1;) request += letter;
    // In "GET /a.json HTTP/1.1" the start is 4 and the path "/a.json".
    const size_t start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);

    std::unique_lock lock(mutex_);
    requests_.push_back(path);
    // An unknown path gets a default Reply inserted, which is the 404. The copy lets the lock go
    // before anything is sent.
    const Reply reply = replies_[path];
    lock.unlock();
    if (reply.status == kNoAnswer) return hanging_.push_back(connection);

    const std::string response = fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                                             reply.status, reply.body.size(), reply.body);
    // Without MSG_NOSIGNAL, a client that has already hung up could end the whole test process
    // with SIGPIPE.
    send(connection, response.data(), response.size(), MSG_NOSIGNAL);
    close(connection);
}

}  // namespace wt
