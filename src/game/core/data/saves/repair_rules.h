#pragma once

#include <algorithm>
#include <limits>
#include <string_view>
#include <type_traits>

#include "engine/core/diagnostics/log.h"
#include "engine/io/json/record_json.h"

// What the repairs of impossible saved values share. Each repair puts a value back on ground that the content and
// the rules know, and warns once for each value that it changes.

namespace wt::repair {

/// No saved number lies further from zero than this: play can add a prize or a step to any of them without
/// running past the limits of an int.
inline constexpr int kMostOfANumber = 1'000'000'000;

/// Puts `value` back within lo..hi. True when it was within already.
template <class T>
bool KeepWithin(T& value, T lo, T hi, std::string_view what) {
    if (value >= lo && value <= hi) return true;
    const T kept = std::clamp(value, lo, hi);
    Log::Warning("the save holds {} = {}; it is kept at {}", what, value, kept);
    value = kept;
    return false;
}

/// The largest that a number of type T may be in a save.
template <class T>
constexpr T MostOf() {
    if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(kMostOfANumber);
    } else {
        return static_cast<T>(std::min<long long>(kMostOfANumber, std::numeric_limits<T>::max()));
    }
}

/// Counts never fall below zero.
template <class T>
void KeepCount(T& value, std::string_view what) {
    KeepWithin<T>(value, 0, MostOf<T>(), what);
}

/// Walks every number of a record, lists and nested records included, and keeps it within `kMostOfANumber`.
class ModestNumbers {
public:
    template <class T>
    void operator()(std::string_view key, T& value) {
        key_ = key;
        Visit(value);
    }

    template <class T>
    void Visit(T& value) {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> || std::is_same_v<T, Json>) {
        } else if constexpr (std::is_enum_v<T>) {
            auto number = static_cast<std::underlying_type_t<T>>(value);
            Visit(number);
            value = static_cast<T>(number);
        } else if constexpr (std::is_arithmetic_v<T>) {
            KeepWithin<T>(value, std::is_signed_v<T> ? -MostOf<T>() : T{0}, MostOf<T>(), key_);
        } else if constexpr (record_json::List<T>) {
            if constexpr (!std::is_same_v<typename T::value_type, bool>) {
                for (auto& item : value) Visit(item);
            }
        } else {
            record_json::VisitFields(value, *this);
        }
    }

private:
    std::string_view key_;
};

template <class Record>
void KeepNumbersModest(Record& record) {
    ModestNumbers visitor;
    visitor.Visit(record);
}

}  // namespace wt::repair
