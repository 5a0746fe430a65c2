#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/lifetime/signal.h"
#include "engine/io/json/json.h"

namespace wt {

/// One call to a vendor.
struct ServiceCall {
    std::string service;
    std::string name;
    Json params;
};

/// Where the local vendors write each call, as one line of JSON.
class ServiceLog {
public:
    static constexpr std::size_t kDefaultLimitBytes = 4 << 20;

    /// Raised for every call, with or without a file.
    Signal<const ServiceCall&> written;

    /// Appends to the file from now on. When it outgrows the limit, its older half is dropped.
    /// A file that cannot be written is a warning.
    void Open(const std::string& path, std::size_t limitBytes = kDefaultLimitBytes);
    void Write(std::string_view service, std::string_view name, Json::Object params = {});

private:
    void DropOlderHalf();

    std::string path_;
    std::size_t limitBytes_ = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, &std::fclose};
};

}  // namespace wt
