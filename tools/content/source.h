#pragma once

#include <fmt/core.h>

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The reader of every hand-written content source.
///
///     # A '#' that starts a line, or stands alone, begins a comment; so #ff7043 is a colour.
///     lamp street "Street lamp" height=2.5 tint=#ffc83d at=0,1,0 flickers
///         bulb radius=0.2         # indented lines are children; a backslash at the end continues a line
///         pattern |
///             ..##..
///             .####.
///
/// A line is a keyword, then arguments (words or "strings") and key=value fields in any order. After a closing `|`,
/// the deeper lines are kept as raw rows.
namespace wt::content {

/// A fault in a source. `what()` reads "file:line: reason".
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A place in a source. Keep one to report a fault that only shows later, such as a dangling id.
struct Location {
    std::string file;
    int line = 0;

    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> reason, Args&&... args) const {
        throw SourceError(fmt::format("{}:{}: {}", file, line, fmt::format(reason, std::forward<Args>(args)...)));
    }
};

/// One argument, field value or raw row. Each getter fails when the text is not of its type.
class Value {
public:
    Value(std::string text, Location where, bool quoted = false);

    const std::string& Text() const { return text_; }
    const Location& Where() const { return where_; }
    bool IsQuoted() const { return quoted_; }
    bool IsNumber() const;

    int Int() const;
    int Int(int lowest, int highest) const;
    float Float() const;
    /// yes, no, true or false.
    bool Bool() const;
    /// #rrggbb or #rrggbbaa, as red, green, blue and alpha in 0..1.
    std::array<float, 4> Rgba() const;
    /// The position of the text among `names`.
    int OneOf(const std::vector<std::string_view>& names) const;

    /// The pieces of "a,b,c"; none for an empty text.
    std::vector<Value> List(char separator = ',') const;
    std::vector<int> Ints() const;
    std::vector<float> Floats() const;
    /// Exactly `count` numbers.
    std::vector<float> Floats(size_t count) const;

private:
    std::string text_;
    Location where_;
    bool quoted_;
};

/// One line with everything nested under it. It remembers what was asked for, so that the rest can be refused.
class Line {
public:
    const std::string& Keyword() const;
    const Location& Where() const { return where_; }

    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> reason, Args&&... args) const {
        where_.Fail(reason, std::forward<Args>(args)...);
    }

    size_t ArgCount() const { return args_.size(); }
    /// The argument at `index`, 0 being the first after the keyword. Fails when missing.
    const Value& Arg(size_t index) const;
    /// Every argument from `first` on.
    std::vector<Value> Args(size_t first = 0) const;
    /// Whether the bare word is among the arguments.
    bool Flag(std::string_view word) const;

    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    /// The field's value, or null.
    const Value* Find(std::string_view key) const;
    /// The field's value. Fails when missing.
    const Value& Field(std::string_view key) const;
    /// Every field in order, for lines whose keys are free.
    std::vector<std::pair<std::string, Value>> Fields() const;

    std::string Text(std::string_view key) const { return Field(key).Text(); }
    int Int(std::string_view key) const { return Field(key).Int(); }
    float Float(std::string_view key) const { return Field(key).Float(); }
    std::string Text(std::string_view key, std::string_view fallback) const;
    int Int(std::string_view key, int fallback) const;
    float Float(std::string_view key, float fallback) const;
    bool Bool(std::string_view key, bool fallback) const;

    const std::vector<Line>& Children() const { return children_; }
    std::vector<const Line*> Children(std::string_view keyword) const;
    /// The only child with this keyword, or null. Fails when there are two.
    const Line* FindChild(std::string_view keyword) const;
    /// The only child with this keyword. Fails when missing.
    const Line& Child(std::string_view keyword) const;

    /// The raw rows under a line that ends in `|`, without their common indentation.
    const std::vector<Value>& Rows() const;

    /// Fails at the first line, argument, field or raw block at or below this line that nobody asked for.
    void RefuseUnread() const;

private:
    friend class SourceParser;

    struct Entry {
        std::string key;
        Value value;
        mutable bool read = false;
    };

    std::string keyword_;
    Location where_;
    std::vector<Entry> args_;
    std::vector<Entry> fields_;
    std::vector<Line> children_;
    std::vector<Value> rows_;
    mutable bool read_ = false;
    mutable bool rowsRead_ = false;
};

/// Parses `text` into a root whose children are the unindented lines. Call `RefuseUnread` on it when done.
Line ParseSource(std::string_view text, const std::string& fileName);

/// `ParseSource` of a file.
Line ReadSource(const std::string& path);

}  // namespace wt::content
