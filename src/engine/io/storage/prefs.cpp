#include "engine/io/storage/prefs.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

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

struct Parsed {
    Values values;  ///< Every member that is a number or a text.
    std::vector<std::string> dropped;
};

/// Throws JsonError when the text is no JSON object.
Parsed ParseValues(std::string_view text) {
    const Json root = Json::Parse(text);
    Parsed parsed;
    for (const auto& [key, value] : root.AsObject()) {
        if (value.IsNumber() || value.IsString()) {
            parsed.values[key] = value;
        } else {
            parsed.dropped.push_back(key);
        }
    }
    return parsed;
}

class Store {
public:
    Store() {
        Runtime::On(Phase::FrameEnd).Connect([this] {
            if (writeAt_ && Time::RealNow() >= *writeAt_) Save(false);
        });
        Runtime::FocusChanged().Connect([this](bool focused) {
            if (!focused && !writer_) Save(true);
        });
    }
    ~Store() {
        if (!writer_) Write(true);
    }

    void Open(const std::string& path) {
        path_ = path;
        values_.clear();
        writeAt_.reset();
        written_ = changes_;
        opened_.clear();
        fileKept_ = false;
        std::optional<Parsed> parsed;
        try {
            if (const auto text = Files::Read(path, kLimitBytes)) {
                parsed = ParseValues(*text);
                opened_ = *text;
            }
        } catch (const std::exception& error) {
            fileKept_ = true;
            Files::KeepUnreadable(path, error.what());
        }
        if (!parsed) return;
        values_ = std::move(parsed->values);
        if (parsed->dropped.empty()) return;
        Drop(fmt::format("{}: neither a number nor a text", fmt::join(parsed->dropped, ", ")));
    }

    /// `now`: the file must hold the changes before it returns.
    void Save(bool now) { writeAt_ = Write(now) ? std::nullopt : std::optional(Time::RealNow() + kRetryDelaySeconds); }

    const std::string& Path() const { return path_; }

    std::optional<Pending> PendingText() const {
        if (!IsPending()) return std::nullopt;
        return Pending{Text(), changes_};
    }

    /// A writer that finishes later can leave changes made meanwhile, which are then due as if just made.
    void NoteWritten(std::uint64_t changes) {
        written_ = std::max(written_, changes);
        writeAt_ = IsPending() ? std::optional(Time::RealNow() + kWriteDelaySeconds) : std::nullopt;
    }

    void HandWritingTo(std::function<void(bool now)> write) { writer_ = std::move(write); }

    template <class T, class Reader>
    T Get(std::string_view key, T fallback, Reader read) {
        const auto entry = values_.find(key);
        if (entry == values_.end()) return fallback;
        try {
            return (entry->second.*read)();
        } catch (const JsonError& error) {
            values_.erase(entry);
            Drop(fmt::format("{}: {}", key, error.what()));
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
        ++changes_;
        if (!writeAt_) writeAt_ = Time::RealNow() + kWriteDelaySeconds;
    }

    bool IsPending() const { return changes_ != written_ && !path_.empty(); }
    std::string Text() const { return Json(Json::Object(values_.begin(), values_.end())).Dump(); }

    /// For values that cannot be read: the others are kept, and so is the file as it was opened, beside it. The
    /// file itself is written again without them.
    void Drop(std::string_view what) {
        MarkChanged();
        if (path_.empty() || std::exchange(fileKept_, true)) return Log::Warning("Preferences: dropped {}", what);
        try {
            Files::WriteAtomic(path_ + ".bad", opened_);
            Log::Warning("{}: dropped {}; the file as it was is kept as .bad", path_, what);
        } catch (const IoError& error) {
            Log::Warning("{}: dropped {}; no copy could be kept: {}", path_, what, error.what());
        }
    }

    /// True when the file holds every change now.
    bool Write(bool now) {
        if (!IsPending()) return true;
        if (writer_) {
            writer_(now);
            return !IsPending();
        }
        try {
            Files::WriteAtomic(path_, Text());
            written_ = changes_;
            return true;
        } catch (const IoError& error) {
            Log::Warning("{}", error.what());
            return false;
        }
    }

    std::string path_;
    Values values_;
    std::optional<double> writeAt_;  // Set while there are changes that the file lacks.
    std::uint64_t changes_ = 0;      // Made since the start of the run.
    std::uint64_t written_ = 0;      // Of those, held by the file.
    std::function<void(bool now)> writer_;
    std::string opened_;     // The file's bytes when it was opened, for a copy if some value proves bad.
    bool fileKept_ = false;  // Once per opening.
};

Store& TheStore() {
    return Runtime::Get<Store>();
}

}  // namespace

void Open(const std::string& path) {
    TheStore().Open(path);
}

void Save() {
    TheStore().Save(true);
}

const std::string& Path() {
    return TheStore().Path();
}

std::optional<Pending> PendingText() {
    return TheStore().PendingText();
}

void NoteWritten(std::uint64_t changes) {
    TheStore().NoteWritten(changes);
}

void HandWritingTo(std::function<void(bool now)> write) {
    TheStore().HandWritingTo(std::move(write));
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
