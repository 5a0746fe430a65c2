// g++ 12 wrongly sees the other alternatives of a moved std::variant as read uninitialised.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include "engine/io/json/json.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/io/json/json_writer.h"

namespace wt {
namespace {

/// Far deeper than any record, and shallow enough that hostile text cannot overflow the stack.
constexpr std::size_t kMaxDepth = 64;
/// Doubles hold every integer up to this.
constexpr double kLargestExactInteger = 9007199254740992.0;

/// Builds a Json from the parser's events.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json Take() { return std::move(root_); }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override {
        return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return Open(true); }
    bool key(string_t& key) override {
        open_.back().members.emplace_back().first = std::move(key);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
        throw JsonError(fmt::format("not valid JSON at byte {}", position));
    }

private:
    struct Container {
        bool isObject;
        Json::Object members;
        Json::Array items;
    };

    bool Open(bool isObject) {
        if (open_.size() == kMaxDepth) throw JsonError("JSON nested too deeply");
        open_.push_back({isObject});
        return true;
    }

    bool Close() {
        Container done = std::move(open_.back());
        open_.pop_back();
        return Add(done.isObject ? Json(std::move(done.members)) : Json(std::move(done.items)));
    }

    bool Add(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
        } else if (open_.back().isObject) {
            open_.back().members.back().second = std::move(value);
        } else {
            open_.back().items.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Container> open_;
    Json root_;
};

template <class T>
auto& Expect(auto& value, std::string_view kind) {
    auto* held = std::get_if<T>(&value);
    if (!held) throw JsonError(fmt::format("expected {}", kind));
    return *held;
}

double ShortestDouble(float value) {
    char digits[32];
    double result = value;
    std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, result);
    return result;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(std::int64_t value) : value_(value) {}
Json::Json(float value) : value_(ShortestDouble(value)) {}
Json::Json(double value) : value_(value) {}
Json::Json(const char* text) : value_(std::string(text)) {}
Json::Json(std::string_view text) : value_(std::string(text)) {}
Json::Json(std::string text) : value_(std::move(text)) {}
Json::Json(Array items) : value_(std::move(items)) {}
Json::Json(Object members) : value_(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text) {
    TreeBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    return builder.Take();
}

std::string Json::Dump(bool pretty) const {
    JsonWriter writer(pretty);
    writer.Value(*this);
    return writer.Take();
}

bool Json::AsBool() const {
    return Expect<bool>(value_, "true or false");
}

int Json::AsInt() const {
    const std::int64_t value = AsInt64();
    if (!std::in_range<int>(value)) throw JsonError(fmt::format("{} is out of range", value));
    return static_cast<int>(value);
}

std::int64_t Json::AsInt64() const {
    const double* real = std::get_if<double>(&value_);
    if (real && *real == std::trunc(*real) && std::abs(*real) <= kLargestExactInteger) {
        return static_cast<std::int64_t>(*real);
    }
    return Expect<std::int64_t>(value_, "a whole number");
}

float Json::AsFloat() const {
    const float value = static_cast<float>(AsDouble());
    if (!std::isfinite(value)) throw JsonError(fmt::format("{} is out of range", AsDouble()));
    return value;
}

double Json::AsDouble() const {
    return IsInteger() ? static_cast<double>(AsInt64()) : Expect<double>(value_, "a number");
}

const std::string& Json::AsString() const {
    return Expect<std::string>(value_, "a text");
}

const Json::Array& Json::AsArray() const {
    return Expect<Array>(value_, "a list");
}

const Json::Object& Json::AsObject() const {
    return Expect<Object>(value_, "an object");
}

const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    for (const auto& [name, value] : AsObject()) {
        if (name == key) return &value;
    }
    return nullptr;
}

const Json& Json::At(std::string_view key) const {
    const Json* member = Find(key);
    if (!member) throw JsonError(fmt::format("\"{}\" is missing", key));
    return *member;
}

Json& Json::operator[](std::string_view key) {
    if (const Json* member = Find(key)) return const_cast<Json&>(*member);
    if (IsNull()) value_ = Object();
    auto& [name, member] = Expect<Object>(value_, "an object").emplace_back();
    name = key;
    return member;
}

bool Json::Erase(std::string_view key) {
    Object* members = std::get_if<Object>(&value_);
    return members && std::erase_if(*members, [key](const auto& member) { return member.first == key; }) > 0;
}

void Json::Add(Json item) {
    if (IsNull()) value_ = Array();
    Expect<Array>(value_, "a list").push_back(std::move(item));
}

bool Json::operator==(const Json& other) const {
    return value_ == other.value_;
}

}  // namespace wt
