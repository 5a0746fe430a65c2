#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace wt {

/// Text that is not JSON, or a value of another kind than the one asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A free-form JSON value whose objects keep their keys in order. For typed records see record_json.h.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(bool value);
    Json(std::int64_t value);
    Json(std::integral auto value) : Json(static_cast<std::int64_t>(value)) {}
    /// Keeps the float's shortest decimal form: 0.1f is written as 0.1.
    Json(float value);
    Json(double value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array items);
    Json(Object members);

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Throws JsonError when the text is not one JSON value, or nests absurdly deep.
    static Json Parse(std::string_view text);
    /// Compact text, or one value a line when `pretty`.
    std::string Dump(bool pretty = false) const;

    bool IsNull() const { return Holds<std::monostate>(); }
    bool IsBool() const { return Holds<bool>(); }
    bool IsInteger() const { return Holds<std::int64_t>(); }
    bool IsNumber() const { return IsInteger() || Holds<double>(); }
    bool IsString() const { return Holds<std::string>(); }
    bool IsArray() const { return Holds<Array>(); }
    bool IsObject() const { return Holds<Object>(); }

    /// These throw JsonError for a value of another kind or out of range. 3.0 counts as an integer.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;

    /// The member with that key; null when there is none or this is no object.
    const Json* Find(std::string_view key) const;
    /// The member with that key; throws JsonError when there is none.
    const Json& At(std::string_view key) const;
    /// The member with that key, appended when missing. A null value first becomes an object.
    Json& operator[](std::string_view key);
    /// Removes a member; false when there was none.
    bool Erase(std::string_view key);
    /// Appends an element. A null value first becomes an array.
    void Add(Json item);

    bool operator==(const Json& other) const;

private:
    template <class T>
    bool Holds() const {
        return std::holds_alternative<T>(value_);
    }

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value_;
};

}  // namespace wt
