// g++ 12 wrongly sees the other alternatives of a moved std::variant as read uninitialised.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include "engine/io/json/json.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/io/json/json_writer.h"

namespace wt {
namespace {

/// Far deeper than any record, and shallow enough that hostile text cannot overflow the stack.
constexpr std::size_t kMaxDepth = 64;
/// Doubles hold every integer up to this.
constexpr double kLargestExactInteger = 9007199254740992.0;

/// Reads one JSON value from text, as RFC 8259 has it: strict, with strings checked to be UTF-8.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {
        // A byte order mark may lead, as some editors write one.
        if (text_.starts_with("\xEF\xBB\xBF")) at_ = 3;
    }

    Json Document() {
        Json root = Value();
        SkipSpace();
        // A NUL byte ends the text, as it does a C string: what follows it is not read.
        if (!AtEnd() && text_[at_] != '\0') Fail();
        return root;
    }

private:
    // The position counts from 1 at the start of the text, byte order mark included. Code that has
    // already stepped past the bad byte steps back before it calls this.
    [[noreturn]] void Fail() const { throw JsonError(fmt::format("not valid JSON at byte {}", at_ + 1)); }

    // Gives NUL at the end, which matches nothing the callers look for, so they can test the next
    // character without a bounds check.
    char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    bool AtEnd() const { return at_ >= text_.size(); }

    void SkipSpace() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t')) {
            ++at_;
        }
    }

    void Expect(char wanted) {
        SkipSpace();
        if (AtEnd() || text_[at_] != wanted) Fail();
        ++at_;
    }

    /// Takes the character if it comes next, past any space.
    bool Take(char wanted) {
        SkipSpace();
        if (AtEnd() || text_[at_] != wanted) return false;
        ++at_;
        return true;
    }

    // Chooses the reader by the first character. Containers call back here for their elements, so
    // nesting in the text is recursion here, which `Open` bounds. Anything unknown, and the end of
    // the text, goes to `Number`, which fails for want of a digit.
    Json Value() {
        SkipSpace();
        switch (Peek()) {
            case '{': return Members();
            case '[': return Items();
            case '"': return String();
            case 't': return Word("true", true);
            case 'f': return Word("false", false);
            case 'n': return Word("null", Json());
            default: return Number();
        }
    }

    // Checks no further than the word itself: "nullx" passes here, and the x fails with the
    // caller, which wants a comma, a bracket or the end.
    Json Word(std::string_view word, Json value) {
        if (text_.substr(at_, word.size()) != word) Fail();
        at_ += word.size();
        return value;
    }

    void Open() {
        // 64 levels may be open at once; the 65th throws. The count is not restored on a throw, as
        // `Parse` makes a new parser for each text.
        if (depth_ == kMaxDepth) throw JsonError("JSON nested too deeply");
        ++depth_;
        ++at_;
    }

    // Members and items gather on a stack shared by all depths, so that each container is allocated once, whole.
    Json Members() {
        Open();
        // Entries below this index belong to enclosing objects that are still being read. In
        // {"c":2,"a":{"b":1}} the inner object starts at 1, above "c"; it takes "b" off the stack,
        // and "a" then goes to index 1.
        const std::size_t first = members_.size();
        if (!Take('}')) {
            do {
                SkipSpace();
                // Also refuses a comma before the closing brace, since a key must follow it.
                if (Peek() != '"') Fail();
                std::string key = String();
                Expect(':');
                // The value is read whole before its member is pushed: a nested object uses the
                // same stack and must find its own entries at the top.
                Json value = Value();
                // Repeated keys are all kept, and `Find` then answers with the first.
                members_.emplace_back(std::move(key), std::move(value));
            } while (Take(','));
            Expect('}');
        }
        --depth_;
        return TakeFrom(members_, first);
    }

    Json Items() {
        Open();
        const std::size_t first = items_.size();
        if (!Take(']')) {
            do {
                // After a comma a closing bracket is no value, so [1,] fails here.
                Json value = Value();
                items_.push_back(std::move(value));
            } while (Take(','));
            Expect(']');
        }
        --depth_;
        return TakeFrom(items_, first);
    }

    // Moves the entries from `first` on into a list of their own, then cuts the stack back to what
    // the enclosing containers had. The stack keeps its capacity for the next container.
    template <class List>
    static List TakeFrom(List& stack, std::size_t first) {
        List taken(std::make_move_iterator(stack.begin() + first), std::make_move_iterator(stack.end()));
        stack.resize(first);
        return taken;
    }

    // Starts at the opening quote and ends past the closing one. Runs of plain ASCII are copied in
    // one go; only escapes and multi-byte sequences need a closer look.
    std::string String() {
        ++at_;
        std::string text;
        while (true) {
            const std::size_t plain = at_;
            while (at_ < text_.size() && IsPlain(text_[at_])) ++at_;
            text.append(text_.substr(plain, at_ - plain));
            if (AtEnd()) Fail();
            // Unsigned, because where char is signed the bytes from 0x80 up are negative and would
            // be taken for control characters below.
            const auto byte = static_cast<unsigned char>(text_[at_]);
            if (byte == '"') {
                ++at_;
                return text;
            }
            if (byte == '\\') {
                Escape(text);
            } else if (byte >= 0x80) {
                MultiByte(text);
            } else {
                Fail();  // A control character.
            }
        }
    }

    static bool IsPlain(char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\';
    }

    // Starts at the backslash and leaves `at_` past the whole escape.
    void Escape(std::string& text) {
        ++at_;
        const char kind = Peek();
        ++at_;
        switch (kind) {
            case '"': text += '"'; return;
            case '\\': text += '\\'; return;
            case '/': text += '/'; return;
            case 'b': text += '\b'; return;
            case 'f': text += '\f'; return;
            case 'n': text += '\n'; return;
            case 'r': text += '\r'; return;
            case 't': text += '\t'; return;
            case 'u': return CodePoint(text);
            // Steps back so that the error names the character after the backslash.
            default: --at_; Fail();
        }
    }

    char32_t Hex4() {
        // Checked once for all four digits, so the loop can index without looking for the end.
        if (at_ + 4 > text_.size()) Fail();
        char32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[at_++];
            // Each digit shifts the earlier ones up by four bits: "00e9" grows through 0, 0 and
            // 0xE to 0xE9.
            value <<= 4;
            if (c >= '0' && c <= '9') {
                value |= c - '0';
            } else if (c >= 'a' && c <= 'f') {
                value |= c - 'a' + 10;
            } else if (c >= 'A' && c <= 'F') {
                value |= c - 'A' + 10;
            } else {
                --at_;
                Fail();
            }
        }
        return value;
    }

    /// After "\u": one escaped code point, or a pair of escaped surrogates.
    void CodePoint(std::string& text) {
        char32_t point = Hex4();
        // A low surrogate means nothing without a high one before it, and a high one must be
        // followed by an escaped low one.
        if (point >= 0xDC00 && point <= 0xDFFF) Fail();
        if (point >= 0xD800 && point <= 0xDBFF) {
            if (text_.substr(at_, 2) != "\\u") Fail();
            at_ += 2;
            const char32_t low = Hex4();
            if (low < 0xDC00 || low > 0xDFFF) Fail();
            // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            point = 0x10000 + ((point - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(text, point);
    }

    // The lead byte tells the length and each later byte carries six bits: 0xE9 becomes 0xC0 | 3 =
    // 0xC3 and 0x80 | 0x29 = 0xA9. Surrogates are not checked for here; `CodePoint` has ruled them
    // out.
    static void AppendUtf8(std::string& text, char32_t point) {
        if (point < 0x80) {
            text += static_cast<char>(point);
        } else if (point < 0x800) {
            text += static_cast<char>(0xC0 | point >> 6);
            text += static_cast<char>(0x80 | (point & 0x3F));
        } else if (point < 0x10000) {
            text += static_cast<char>(0xE0 | point >> 12);
            text += static_cast<char>(0x80 | (point >> 6 & 0x3F));
            text += static_cast<char>(0x80 | (point & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | point >> 18);
            text += static_cast<char>(0x80 | (point >> 12 & 0x3F));
            text += static_cast<char>(0x80 | (point >> 6 & 0x3F));
            text += static_cast<char>(0x80 | (point & 0x3F));
        }
    }

    /// One well-formed UTF-8 sequence of two to four bytes: no overlong forms, surrogates, or points past U+10FFFF.
    void MultiByte(std::string& text) {
        const std::size_t first = at_;
        const auto lead = static_cast<unsigned char>(text_[at_++]);
        int more = 0;
        unsigned char low = 0x80, high = 0xBF;  // The range of the second byte.
        // C0 and C1 are left out, as they could only begin overlong forms of ASCII.
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            // After E0, a second byte below A0 would spell a point under 0x800, which fits in two
            // bytes. After ED, one above 9F would spell a surrogate.
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            // After F0, a second byte below 90 would spell a point that fits in three bytes. After
            // F4, one above 8F would pass U+10FFFF.
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            --at_;
            Fail();
        }
        for (int i = 0; i < more; ++i) {
            const auto byte = static_cast<unsigned char>(Peek());
            if (AtEnd() || byte < (i == 0 ? low : 0x80) || byte > (i == 0 ? high : 0xBF)) Fail();
            ++at_;
        }
        text.append(text_.substr(first, at_ - first));
    }

    // Skips digits and returns how many there were, as the grammar wants at least one in several
    // places.
    std::size_t Digits() {
        const std::size_t first = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
        return at_ - first;
    }

    // Walks the grammar first and converts afterwards, so the conversion sees only a well-formed
    // token. A number without point or exponent becomes an integer if it fits in 64 signed bits,
    // and a double otherwise.
    Json Number() {
        const std::size_t first = at_;
        const bool negative = Peek() == '-';
        if (negative) ++at_;
        // A leading zero stands alone: in "012" the number ends after the 0, and the 1 then fails
        // with the caller.
        if (Peek() == '0') {
            ++at_;
        } else if (Digits() == 0) {
            Fail();
        }
        const std::size_t wholeEnd = at_;
        bool whole = true;
        if (Peek() == '.') {
            ++at_;
            if (Digits() == 0) Fail();
            whole = false;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++at_;
            if (Peek() == '+' || Peek() == '-') ++at_;
            if (Digits() == 0) Fail();
            whole = false;
        }
        const std::string_view token = text_.substr(first, at_ - first);
        if (whole) {
            if (negative) {
                std::int64_t value = 0;
                // When the value does not fit, control falls through to `Decimal` below.
                if (std::from_chars(token.data(), token.data() + token.size(), value).ec == std::errc()) return value;
            } else {
                std::uint64_t value = 0;
                if (std::from_chars(token.data(), token.data() + token.size(), value).ec == std::errc()) {
                    // 9223372036854775808 is one past the signed range but fits unsigned, so it
                    // becomes a double here. Numbers too long even for that go on to `Decimal`.
                    return std::in_range<std::int64_t>(value) ? Json(static_cast<std::int64_t>(value))
                                                              : Json(static_cast<double>(value));
                }
            }
        }
        const double value = Decimal(token, negative, wholeEnd - first);
        // A number such as 1e999 is well formed but overflows to infinity, which JSON cannot
        // write.
        if (!std::isfinite(value)) Fail();
        return value;
    }

    /// The double nearest to the token, as strtod gives it.
    static double Decimal(std::string_view token, bool negative, std::size_t wholeLength) {
        // The flag counts as 0 or 1, which cuts the minus sign off the token and off the length of
        // its whole part.
        if (const auto quick = QuickDecimal(token.substr(negative), wholeLength - negative)) {
            return negative ? -*quick : *quick;
        }
        // strtod reads up to a terminator, which a view need not have.
        const std::string copy(token);
        return std::strtod(copy.c_str(), nullptr);
    }

    /// Short decimals without an exponent, the common case: a whole number of at most 15 digits over a power of
    /// ten up to 10^22 is exact in a double, so one division rounds as strtod does.
    static std::optional<double> QuickDecimal(std::string_view digits, std::size_t wholeLength) {
        constexpr std::size_t kMostDigits = 15;
        constexpr std::array<double, 23> kTens = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        const bool pointed = wholeLength < digits.size();
        // The limit has one to spare for the point. Whole numbers that reach this are too big for
        // an integer, so they go to strtod as well.
        if (!pointed || digits.size() > kMostDigits + 1 || digits.find_first_of("eE") != std::string_view::npos)
            return std::nullopt;
        std::uint64_t mantissa = 0;
        for (const char c : digits) {
            if (c != '.') mantissa = mantissa * 10 + (c - '0');
        }
        // For "12.5" the whole part has 2 characters, so the fraction has 4 - 2 - 1 = 1 digit and
        // the result is 125 / 10. With 16 characters at most, the index stays within the table.
        const std::size_t fraction = digits.size() - wholeLength - 1;
        return static_cast<double>(mantissa) / kTens[fraction];
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t depth_ = 0;
    Json::Object members_;
    Json::Array items_;
};

// Gives the held `T` by reference, const when `value` is const, or throws with the name of the
// wanted kind.
template <class T>
auto& Expect(auto& value, std::string_view kind) {
    auto* held = std::get_if<T>(&value);
    if (!held) throw JsonError(fmt::format("expected {}", kind));
    return *held;
}

// Widening 0.1f directly gives 0.10000000149011612. Writing the float's shortest digits, "0.1",
// and reading them back as a double gives 0.1 instead.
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
// Being noexcept, this lets a growing vector move its elements rather than copy whole trees.
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

// The result holds its own copies of the strings, so `text` need only live for the call.
Json Json::Parse(std::string_view text) {
    return Parser(text).Document();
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
    // 3.0 passes and 3.5 throws in this call; only the narrower range remains to be checked.
    const std::int64_t value = AsInt64();
    if (!std::in_range<int>(value)) throw JsonError(fmt::format("{} is out of range", value));
    return static_cast<int>(value);
}

std::int64_t Json::AsInt64() const {
    const double* real = std::get_if<double>(&value_);
    // Past this limit neighbouring integers share one double, so the value could not be trusted to
    // the last digit. NaN fails the comparison with its own truncation, and infinity fails the
    // limit.
    if (real && *real == std::trunc(*real) && std::abs(*real) <= kLargestExactInteger) {
        return static_cast<std::int64_t>(*real);
    }
    // A double that failed the test above also ends here, and throws because it is not held as an
    // integer.
    return Expect<std::int64_t>(value_, "a whole number");
}

float Json::AsFloat() const {
    // A double beyond the float range, such as 1e39, turns infinite here and is refused.
    const float value = static_cast<float>(AsDouble());
    if (!std::isfinite(value)) throw JsonError(fmt::format("{} is out of range", AsDouble()));
    return value;
}

double Json::AsDouble() const {
    // Integers beyond 2^53 may be rounded to a neighbouring double.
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
    // A linear search in stored order. The pointer leads into the member list, so adding or
    // erasing members can leave it dangling.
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
    // `Find` is const but this object is not, so the cast only gives back the access the caller
    // already has.
    if (const Json* member = Find(key)) return const_cast<Json&>(*member);
    if (IsNull()) value_ = Object();
    // Appending may move the list, so references obtained earlier must not be used afterwards.
    auto& [name, member] = Expect<Object>(value_, "an object").emplace_back();
    name = key;
    return member;
}

bool Json::Erase(std::string_view key) {
    Object* members = std::get_if<Object>(&value_);
    // Removes repeated members with this key too, not just the one `Find` would give.
    return members && std::erase_if(*members, [key](const auto& member) { return member.first == key; }) > 0;
}

// `item` comes by value, so a copy of one of this array's own elements is complete before the
// array grows.
void Json::Add(Json item) {
    if (IsNull()) value_ = Array();
    Expect<Array>(value_, "a list").push_back(std::move(item));
}

bool Json::operator==(const Json& other) const {
    // The kinds must match, so the integer 1 and the double 1.0 differ. Objects with the same
    // members in another order differ too.
    return value_ == other.value_;
}

}  // namespace wt
