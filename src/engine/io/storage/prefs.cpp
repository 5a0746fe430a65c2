#include "engine/io/storage/prefs.h"

#include <map>
#include <optional>

#include "engine/core/diagnostics/log.h"
#include "engine/core/run/runtime.h"
#include "engine/core/run/time.h"
#include "engine/io/json/json.h"
#include "engine/io/storage/files.h"

namespace wt::Prefs {
namespace {

constexpr double kWriteDelaySeconds = 1;
constexpr double kRetryDelaySeconds = 30;
constexpr std::size_t kLimitBytes = 8 << 20;

using Values = std::map<std::string, Json, std::less<>>;

Values ParseValues(std::string_view text) {
    const Json root = Json::Parse(text);
    Values values;
    for (const auto& [key, value] : root.AsObject()) {
        if (!value.IsNumber() && !value.IsString()) throw JsonError(key + ": expected a number or a text");
        values[key] = value;
    }
    return values;
}

class Store {
public:
    Store() {
        Runtime::On(Phase::FrameEnd).Connect([this] {
            if (writeAt_ && Time::RealNow() >= *writeAt_) Save();
        });
        Runtime::FocusChanged().Connect([this](bool focused) {
            if (!focused) Save();
        });
    }
    ~Store() { Write(); }

    void Open(const std::string& path) {
        path_ = path;
        values_.clear();
        writeAt_.reset();
        try {
            if (const auto text = Files::Read(path, kLimitBytes)) values_ = ParseValues(*text);
        } catch (const std::exception& error) {
            KeepFile(error.what());
        }
    }

    void Save() { writeAt_ = Write() ? std::nullopt : std::optional(Time::RealNow() + kRetryDelaySeconds); }

    template <class T, class Reader>
    T Get(std::string_view key, T fallback, Reader read) {
        const auto entry = values_.find(key);
        try {
            return entry == values_.end() ? fallback : (entry->second.*read)();
        } catch (const JsonError& error) {
            KeepFile(fmt::format("{}: {}", key, error.what()));
            return fallback;
        }
    }

    void Set(std::string_view key, Json value) {
        Json& stored = values_[std::string(key)];
        if (stored == value) return;
        stored = std::move(value);
        MarkChanged();
    }

    bool Has(std::string_view key) const { return values_.contains(key); }

    void Delete(std::string_view key) {
        if (values_.erase(std::string(key)) > 0) MarkChanged();
    }

    void Clear() {
        values_.clear();
        MarkChanged();
    }

private:
    void MarkChanged() {
        if (!writeAt_) writeAt_ = Time::RealNow() + kWriteDelaySeconds;
    }

    void KeepFile(std::string_view reason) {
        if (!path_.empty() && !std::exchange(fileKept_, true)) Files::KeepUnreadable(path_, reason);
    }

    bool Write() const {
        if (!writeAt_ || path_.empty()) return true;
        try {
            Files::WriteAtomic(path_, Json(Json::Object(values_.begin(), values_.end())).Dump());
            return true;
        } catch (const IoError& error) {
            Log::Warning("{}", error.what());
            return false;
        }
    }

    std::string path_;
    Values values_;
    std::optional<double> writeAt_;  // Set while there are changes that the file lacks.
    bool fileKept_ = false;
};

Store& TheStore() {
    return Runtime::Get<Store>();
}

}  // namespace

void Open(const std::string& path) {
    TheStore().Open(path);
}

void Save() {
    TheStore().Save();
}

int GetInt(std::string_view key, int fallback) {
    return TheStore().Get(key, fallback, &Json::AsInt);
}

float GetFloat(std::string_view key, float fallback) {
    return TheStore().Get(key, fallback, &Json::AsFloat);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return TheStore().Get(key, std::string(fallback), &Json::AsString);
}

void SetInt(std::string_view key, int value) {
    TheStore().Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    TheStore().Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    TheStore().Set(key, value);
}

bool HasKey(std::string_view key) {
    return TheStore().Has(key);
}

void DeleteKey(std::string_view key) {
    TheStore().Delete(key);
}

void DeleteAll() {
    TheStore().Clear();
}

}  // namespace wt::Prefs
