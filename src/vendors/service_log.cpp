/*
 * Keeps a log file of vendor calls, one JSON object per line, within a size limit. Each write is
 * flushed and then measured, and a file over the limit is rewritten from its tail and opened again
 * for appending.
 */
#include "vendors/service_log.h"

#include <algorithm>

#include "engine/core/diagnostics/log.h"
#include "engine/io/storage/files.h"

namespace wt {

namespace {

// The last `bytes` of a file, read without holding the rest: trimming a full log then costs half its size, not
// twice its size in a growing buffer.
std::string ReadTail(const std::string& path, std::size_t bytes) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rbe"), &std::fclose);
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) return {};
    const long size = std::ftell(file.get());
    // A file shorter than `bytes` is read from its start.
    const long from = std::max(0L, size - static_cast<long>(bytes));
    if (size <= 0 || std::fseek(file.get(), from, SEEK_SET) != 0) return {};
    std::string text(static_cast<std::size_t>(size - from), '\0');
    text.resize(std::fread(text.data(), 1, text.size(), file.get()));
    return text;
}

}  // namespace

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
    // Measured after the write, so the file can pass the limit by one line before it is trimmed.
    if (std::ftell(file_.get()) > static_cast<long>(limitBytes_)) DropOlderHalf();
}

void ServiceLog::DropOlderHalf() {
    // Closed before the file is replaced. If that fails, `file_` stays null and later calls only
    // raise `written`.
    file_.reset();
    try {
        const std::string text = ReadTail(path_, limitBytes_ / 2);
        // The tail usually starts inside a line, so everything through its first newline goes.
        const size_t cut = text.find('\n');
        Files::WriteAtomic(path_, cut == std::string::npos ? "" : text.substr(cut + 1));
        Open(path_, limitBytes_);
    } catch (const IoError& error) {
        Log::Warning("the service log stops here: {}", error.what());
    }
}

}  // namespace wt
