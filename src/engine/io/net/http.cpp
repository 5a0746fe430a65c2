/*
 * Runs HTTP GET requests on libcurl's multi interface without a thread of its own. Get hands the
 * caller a Response and keeps only a weak pointer to it in a Transfer; Client polls once per input
 * phase, fills in finished responses and drops transfers that nobody waits for. The caller's
 * shared pointer therefore decides how long a request lives.
 */
#include "engine/io/net/http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <list>

#include "engine/core/run/runtime.h"

namespace wt::Http {
namespace {

constexpr long kMostRedirects = 5;

class Transfer {
public:
    Transfer(CURLM* pool, const std::string& url, Limits limits, std::weak_ptr<Response> response)
        : pool_(pool), limitBytes_(limits.bytes), response_(std::move(response)) {
        curl_easy_setopt(handle_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, kMostRedirects);
        // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
        curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.seconds * 1000));
        curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // libcurl keeps this address for Receive, and the one below for Poll, so a Transfer must
        // never move. Hence the deleted copies and the std::list in Client.
        curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(handle_, CURLOPT_PRIVATE, this);
        curl_multi_add_handle(pool_, handle_);
    }

    ~Transfer() {
        // The handle has to leave the pool before it is cleaned up.
        curl_multi_remove_handle(pool_, handle_);
        curl_easy_cleanup(handle_);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    bool IsWanted() const { return !response_.expired(); }

    void Finish(CURLcode result) {
        // Emptying response_ makes IsWanted false, so Poll removes this transfer in the same pass,
        // even while the caller still holds the response.
        const std::shared_ptr<Response> response = std::exchange(response_, {}).lock();
        if (!response) return;
        long status = 0;
        curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
        response->done = true;
        response->status = static_cast<int>(status);
        // Receive causes this result by refusing bytes beyond the limit.
        if (result == CURLE_WRITE_ERROR) {
            response->error = fmt::format("the reply is longer than {} bytes", limitBytes_);
        } else if (result != CURLE_OK) {
            response->error = curl_easy_strerror(result);
        } else if (status / 100 != 2) {
            response->error = fmt::format("status {}", status);
        } else {
            response->body = std::move(body_);
        }
    }

private:
    static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // Returning less than was offered makes libcurl abort the transfer. A body of exactly
        // limitBytes_ still passes.
        if (transfer.body_.size() + count > transfer.limitBytes_) return 0;
        transfer.body_.append(bytes, count);
        return count;
    }

    CURLM* pool_;
    CURL* handle_ = curl_easy_init();
    size_t limitBytes_;
    std::string body_;
    std::weak_ptr<Response> response_;
};

/// Moves every transfer on a little each frame.
class Client {
public:
    Client() {
        Runtime::On(Phase::Input).Connect([this] { Poll(); });
    }

    ~Client() {
        // Each Transfer detaches itself from pool_ in its destructor, so all must go while the
        // pool still exists.
        transfers_.clear();
        curl_multi_cleanup(pool_);
    }

    std::shared_ptr<Response> Start(const std::string& url, Limits limits) {
        auto response = std::make_shared<Response>();
        transfers_.emplace_back(pool_, url, limits, response);
        return response;
    }

private:
    void Poll() {
        if (transfers_.empty()) return;
        int count = 0;
        // Does whatever can be done without waiting, then returns.
        curl_multi_perform(pool_, &count);
        while (const CURLMsg* message = curl_multi_info_read(pool_, &count)) {
            void* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            static_cast<Transfer*>(transfer)->Finish(message->data.result);
        }
        // Also cancels unfinished requests whose response was dropped. It waits until the message
        // loop is over, as the messages refer to handles that these transfers own.
        transfers_.remove_if([](const Transfer& transfer) { return !transfer.IsWanted(); });
    }

    CURLM* pool_ = curl_multi_init();
    std::list<Transfer> transfers_;
};

}  // namespace

std::shared_ptr<const Response> Get(const std::string& url, Limits limits) {
    return Runtime::Get<Client>().Start(url, limits);
}

}  // namespace wt::Http
