#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/io/json/json.h"
#include "engine/io/json/json_writer.h"

// A record lists its saved fields once, in key order, and that list both reads and writes it:
//
//     struct Lamp {
//         bool lit = false;
//         Vec3 position;
//         void Fields(auto& field) {
//             field("lit", lit);
//             field("position", position);
//         }
//     };
//
// A field is a bool, number, enum (as its integer), string, vector, colour, Json or record, or a std::vector,
// std::array or StableList of those. The header of a record need not include this one.

namespace wt {

struct JsonReadOptions {
    /// A null leaves its field at the default, instead of being a value of the wrong kind.
    bool ignoreNulls = false;
    /// A key that the record lacks is an error, instead of being ignored.
    bool rejectUnknownKeys = false;
};

namespace record_json {

/// Visits the fields of a record, or the components of a vector, quaternion or colour.
template <class T, class Visitor>
void VisitFields(T& value, Visitor& field) {
    if constexpr (requires { value.Fields(field); }) {
        value.Fields(field);
    } else if constexpr (requires { value.x; }) {
        field("x", value.x);
        field("y", value.y);
        if constexpr (requires { value.z; }) field("z", value.z);
        if constexpr (requires { value.w; }) field("w", value.w);
    } else {
        static_assert(
            requires { value.a; }, "a record needs a member `void Fields(auto& field)`");
        field("r", value.r);
        field("g", value.g);
        field("b", value.b);
        field("a", value.a);
    }
}

template <class T>
concept List = requires(T list) {
    list.begin();
};

class Writer : public JsonWriter {
public:
    using JsonWriter::JsonWriter;

    template <class T>
    void operator()(std::string_view key, const T& value) {
        Key(key);
        Write(value);
    }

    template <class T>
    void Write(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            Bool(value);
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            Integer(static_cast<std::int64_t>(value));
        } else if constexpr (std::is_floating_point_v<T>) {
            Number(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            String(value);
        } else if constexpr (std::is_same_v<T, Json>) {
            Value(value);
        } else if constexpr (List<T>) {
            BeginArray();
            for (const typename T::value_type& item : value) Write(item);
            EndArray();
        } else {
            BeginObject();
            // `Fields` also serves the reader and so is not const; this visitor changes nothing.
            VisitFields(const_cast<T&>(value), *this);
            EndObject();
        }
    }
};

/// Reads one JSON value into one C++ value; as a visitor, reads the members of an object into fields.
class Reader {
public:
    Reader(const Json& json, JsonReadOptions options) : json_(json), options_(options) {}

    template <class T>
    void operator()(std::string_view key, T& value) {
        ReadMember(key, &value, [](Reader& member, void* target) { member.Read(*static_cast<T*>(target)); });
    }

    template <class T>
    void Read(T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            value = json_.AsBool();
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(Integer<std::underlying_type_t<T>>());
        } else if constexpr (std::is_integral_v<T>) {
            value = Integer<T>();
        } else if constexpr (std::is_same_v<T, float>) {
            value = json_.AsFloat();
        } else if constexpr (std::is_same_v<T, double>) {
            value = json_.AsDouble();
        } else if constexpr (std::is_same_v<T, std::string>) {
            value = json_.AsString();
        } else if constexpr (std::is_same_v<T, Json>) {
            value = json_;
        } else if constexpr (List<T>) {
            ReadList(value);
        } else {
            json_.AsObject();
            VisitFields(value, *this);
            RejectUnknownKeys();
        }
    }

private:
    template <class T>
    T Integer() const {
        static_assert(std::is_signed_v<T> || sizeof(T) < sizeof(std::int64_t), "JSON integers are signed 64-bit");
        return static_cast<T>(IntegerWithin(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }

    /// A fixed array takes as many elements as fit and keeps the rest of its defaults.
    template <class T>
    void ReadList(T& list) {
        const Json::Array& items = json_.AsArray();
        if constexpr (requires { list.clear(); }) {
            list.clear();
            for (const Json& json : items) {
                typename T::value_type item{};
                Reader(json, options_).Read(item);
                list.push_back(std::move(item));
            }
        } else {
            for (std::size_t i = 0; i < list.size() && i < items.size(); ++i) Reader(items[i], options_).Read(list[i]);
        }
    }

    void ReadMember(std::string_view key, void* target, void (*read)(Reader& member, void* target));
    std::int64_t IntegerWithin(std::int64_t min, std::int64_t max) const;
    void RejectUnknownKeys() const;

    const Json& json_;
    JsonReadOptions options_;
    std::vector<const Json*> membersRead_;
};

template <class T>
struct Wrapper {
    std::vector<T> Items;

    void Fields(auto& field) { field("Items", Items); }
};

}  // namespace record_json

/// The JSON text of a record or list, with keys in the order of `Fields`.
template <class T>
std::string ToJson(const T& value, bool pretty = false) {
    record_json::Writer writer(pretty);
    writer.Write(value);
    return writer.Take();
}

/// Reads over `value`: a field whose key is missing keeps what it has. Throws JsonError naming the key at fault.
template <class T>
void ReadJson(const Json& json, T& value, JsonReadOptions options = {}) {
    record_json::Reader(json, options).Read(value);
}

/// A new record or list read from JSON text. Throws JsonError.
template <class T>
T FromJson(std::string_view text, JsonReadOptions options = {}) {
    T value{};
    ReadJson(Json::Parse(text), value, options);
    return value;
}

/// A list in the wrapped form {"Items":[...]}.
template <class T>
std::string ToJsonArray(std::vector<T> items, bool pretty = false) {
    return ToJson(record_json::Wrapper<T>{std::move(items)}, pretty);
}

template <class T>
std::vector<T> FromJsonArray(std::string_view text, JsonReadOptions options = {}) {
    return FromJson<record_json::Wrapper<T>>(text, options).Items;
}

}  // namespace wt
