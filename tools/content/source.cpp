/*
 * Turns the text of parsed content lines into checked values and tracks which parts of a line were
 * asked for. A Value converts its text on request and throws a SourceError with its own file and
 * line when the text does not fit. The lookups of Line are const yet set mutable read marks, so
 * even Has counts as reading. Callers ask for what they know first and call RefuseUnread last,
 * which turns anything left unmarked, such as a misspelt field, into an error.
 */
#include "content/source.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace wt::content {
namespace {

template <class Number, class... Base>
std::optional<Number> ParseNumber(std::string_view text, Base... base) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number, base...);
    // The whole text must be consumed, so "12px" is refused, and so is "1.5" as an int. Overflow,
    // "inf" and "nan" fail too.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

// std::from_chars takes a leading minus but no plus, so "+3" has to lose its sign before parsing.
std::string_view WithoutPlus(std::string_view text) {
    return text.starts_with('+') ? text.substr(1) : text;
}

}  // namespace

Value::Value(std::string text, Location where, bool quoted)
    : text_(std::move(text)), where_(std::move(where)), quoted_(quoted) {}

bool Value::IsNumber() const {
    return ParseNumber<float>(WithoutPlus(text_)).has_value();
}

int Value::Int() const {
    const auto number = ParseNumber<int>(WithoutPlus(text_));
    if (!number) where_.Fail("'{}' is not a whole number", text_);
    return *number;
}

int Value::Int(int lowest, int highest) const {
    const int number = Int();
    if (number < lowest || number > highest) where_.Fail("{} is outside {}..{}", number, lowest, highest);
    return number;
}

float Value::Float() const {
    const auto number = ParseNumber<float>(WithoutPlus(text_));
    if (!number) where_.Fail("'{}' is not a number", text_);
    return *number;
}

bool Value::Bool() const {
    // The names alternate between no and yes, so an odd position means true: "true" is at 3.
    return OneOf({"no", "yes", "false", "true"}) % 2 == 1;
}

std::array<float, 4> Value::Rgba() const {
    const bool hasAlpha = text_.size() == 9;
    std::optional<unsigned> bits;
    if (text_.starts_with('#') && (text_.size() == 7 || hasAlpha)) bits = ParseNumber<unsigned>(text_.substr(1), 16);
    if (!bits) where_.Fail("'{}' is not a colour like #rrggbb", text_);
    // Without alpha the digits move up a byte and alpha becomes 255: #ff7043 turns into
    // 0xff7043ff, so red is 1 and green is 0x70 / 255, about 0.44.
    const unsigned rgba = hasAlpha ? *bits : *bits << 8 | 0xff;
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

int Value::OneOf(const std::vector<std::string_view>& names) const {
    const auto found = std::ranges::find(names, text_);
    if (found == names.end()) where_.Fail("'{}' is not one of: {}", text_, fmt::join(names, ", "));
    return static_cast<int>(found - names.begin());
}

std::vector<Value> Value::List(char separator) const {
    std::vector<Value> pieces;
    // `start <= size` keeps the empty piece after a final separator: "a," has size 2 and gives "a"
    // and "". Only an empty text gives no pieces.
    for (size_t start = 0; !text_.empty() && start <= text_.size();) {
        const size_t end = std::min(text_.find(separator, start), text_.size());
        pieces.emplace_back(text_.substr(start, end - start), where_);
        start = end + 1;
    }
    return pieces;
}

std::vector<int> Value::Ints() const {
    std::vector<int> numbers;
    for (const Value& piece : List()) numbers.push_back(piece.Int());
    return numbers;
}

std::vector<float> Value::Floats() const {
    std::vector<float> numbers;
    for (const Value& piece : List()) numbers.push_back(piece.Float());
    return numbers;
}

std::vector<float> Value::Floats(size_t count) const {
    std::vector<float> numbers = Floats();
    if (numbers.size() != count) where_.Fail("'{}' should be {} numbers with commas between them", text_, count);
    return numbers;
}

const std::string& Line::Keyword() const {
    read_ = true;
    return keyword_;
}

const Value& Line::Arg(size_t index) const {
    if (index >= args_.size()) Fail("'{}' needs at least {} value(s) after it", keyword_, index + 1);
    read_ = args_[index].read = true;
    return args_[index].value;
}

std::vector<Value> Line::Args(size_t first) const {
    std::vector<Value> values;
    for (size_t index = first; index < args_.size(); ++index) values.push_back(Arg(index));
    return values;
}

bool Line::Flag(std::string_view word) const {
    for (const Entry& arg : args_) {
        // Only the first match is marked, so a repeated flag stays unread and is refused later. A
        // quoted word is data, not a flag.
        if (!arg.value.IsQuoted() && arg.value.Text() == word) return read_ = arg.read = true;
    }
    return false;
}

const Value* Line::Find(std::string_view key) const {
    const auto field = std::ranges::find(fields_, key, &Entry::key);
    if (field == fields_.end()) return nullptr;
    read_ = field->read = true;
    return &field->value;
}

const Value& Line::Field(std::string_view key) const {
    const Value* value = Find(key);
    if (!value) Fail("'{}' needs the field '{}'", keyword_, key);
    return *value;
}

std::vector<std::pair<std::string, Value>> Line::Fields() const {
    std::vector<std::pair<std::string, Value>> all;
    // Going through Field, rather than copying the value directly, marks the field as read.
    for (const Entry& field : fields_) all.emplace_back(field.key, Field(field.key));
    return all;
}

std::string Line::Text(std::string_view key, std::string_view fallback) const {
    return Has(key) ? Text(key) : std::string(fallback);
}

int Line::Int(std::string_view key, int fallback) const {
    return Has(key) ? Int(key) : fallback;
}

float Line::Float(std::string_view key, float fallback) const {
    return Has(key) ? Float(key) : fallback;
}

bool Line::Bool(std::string_view key, bool fallback) const {
    return Has(key) ? Field(key).Bool() : fallback;
}

// The pointers lead into children_, so they last only while this line keeps its children in place.
// Matches are marked as read here, whereas the plain Children() marks nothing.
std::vector<const Line*> Line::Children(std::string_view keyword) const {
    std::vector<const Line*> found;
    for (const Line& child : children_) {
        if (child.keyword_ != keyword) continue;
        child.read_ = true;
        found.push_back(&child);
    }
    return found;
}

const Line* Line::FindChild(std::string_view keyword) const {
    const std::vector<const Line*> found = Children(keyword);
    // The second line is the one blamed, so the error points at the repetition.
    if (found.size() > 1) found[1]->Fail("'{}' is given twice", keyword);
    return found.empty() ? nullptr : found.front();
}

const Line& Line::Child(std::string_view keyword) const {
    const Line* child = FindChild(keyword);
    if (!child) Fail("a '{}' line is missing", keyword);
    return *child;
}

const std::vector<Value>& Line::Rows() const {
    read_ = rowsRead_ = true;
    return rows_;
}

void Line::RefuseUnread() const {
    for (const Entry& field : fields_) {
        if (!field.read) field.value.Where().Fail("'{}' has no field '{}'", keyword_, field.key);
    }
    for (const Entry& arg : args_) {
        if (!arg.read) arg.value.Where().Fail("unexpected '{}' after '{}'", arg.value.Text(), keyword_);
    }
    // A raw block without rows passes, since there is nothing to lose.
    if (!rows_.empty() && !rowsRead_) Fail("'{}' takes no raw block", keyword_);
    for (const Line& child : children_) {
        // An unread child is reported as a whole before its own fields and arguments are looked
        // at. The line that the call starts from is not checked for its own mark, so a root that
        // nobody touched is fine.
        if (!child.read_) child.Fail("unexpected '{}' line", child.keyword_);
        child.RefuseUnread();
    }
}

}  // namespace wt::content
