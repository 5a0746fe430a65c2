#include "vendors/service_log.h"

#include <algorithm>

#include "engine/core/diagnostics/log.h"
#include "engine/io/storage/files.h"

namespace wt {

void ServiceLog::Open(const std::string& path, std::size_t limitBytes) {
    path_ = path;
    limitBytes_ = limitBytes;
    file_.reset(std::fopen(path.c_str(), "ae"));
    if (!file_) Log::Warning("cannot write {}", path);
}

void ServiceLog::Write(std::string_view service, std::string_view name, Json::Object params) {
    const ServiceCall call{std::string(service), std::string(name), std::move(params)};
    written.Emit(call);
    if (!file_) return;
    const Json line = Json::Object{{"service", service}, {"name", name}, {"params", call.params}};
    std::fputs((line.Dump() + '\n').c_str(), file_.get());
    std::fflush(file_.get());
    if (std::ftell(file_.get()) > static_cast<long>(limitBytes_)) DropOlderHalf();
}

void ServiceLog::DropOlderHalf() {
    file_.reset();
    try {
        const std::string text = Files::Read(path_).value_or("");
        const size_t cut = text.find('\n', text.size() - std::min(text.size(), limitBytes_ / 2));
        Files::WriteAtomic(path_, cut == std::string::npos ? "" : text.substr(cut + 1));
        Open(path_, limitBytes_);
    } catch (const IoError& error) {
        Log::Warning("the service log stops here: {}", error.what());
    }
}

}  // namespace wt
