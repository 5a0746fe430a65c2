/*
 * Turns a sequence of calls into JSON text held in one growing string. Keys, plain values and
 * opening brackets go through BeginValue, which looks at the depth and at two flags, afterKey_ and
 * afterValue_, to choose the comma and line break that come first. Pairing each Begin with its End
 * and calling Key before each member of an object is up to the caller.
 */
#include "engine/io/json/json_writer.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "engine/io/json/json.h"

namespace wt {
namespace {

constexpr int kIndent = 2;
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

/// The length of the well-formed UTF-8 sequence of two to four bytes that starts `text`; 0 when there is none.
std::size_t SequenceLength(std::string_view text) {
    // Indexed by length, to refuse a code point written in more bytes than it needs: C0 80 decodes
    // to 0, below the 0x80 where two bytes begin.
    constexpr char32_t kSmallestByLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || length > text.size()) return 0;
    // Keeps the payload bits of the lead byte. E2 82 AC has length 3, so the mask is 0x0F and the
    // code grows from 0x2 to 0x82 to 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return 0;
        code = code << 6 | (byte & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < kSmallestByLength[length] || code > 0x10FFFF || surrogate ? 0 : length;
}

void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += text[i];
        } else if (byte == '\n') {
            out += "\\n";
        } else if (byte < 0x20) {
            out += fmt::format("\\u{:04x}", byte);
        } else if (byte < 0x80) {
            out += text[i];
        } else if (const std::size_t length = SequenceLength(text.substr(i))) {
            out += text.substr(i, length);
            i += length - 1;
        } else {
            // Only one byte is consumed, so a sequence cut short after E2 82 gives two replacement
            // characters and a good character after it survives.
            out += kReplacementCharacter;
        }
    }
    out += '"';
}

/// The shortest digits that read back as the same value, never mistakable for an integer.
template <class Real>
std::string RealText(Real value) {
    char digits[32];
    std::string text(digits, std::to_chars(digits, std::end(digits), std::isfinite(value) ? value : Real(0)).ptr);
    // Without this, 3.0 would come out as "3" and read back as an integer; "1e+20" already shows
    // that it is a real.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

}  // namespace

void JsonWriter::Key(std::string_view key) {
    // The key is itself written as a value, which puts the comma before it; the flag set below
    // then keeps its value on the same line.
    String(key);
    text_ += pretty_ ? ": " : ":";
    afterKey_ = true;
}

void JsonWriter::Null() {
    Token("null");
}

void JsonWriter::Bool(bool value) {
    Token(value ? "true" : "false");
}

void JsonWriter::Integer(std::int64_t value) {
    char digits[24];
    Token({digits, std::to_chars(digits, std::end(digits), value).ptr});
}

void JsonWriter::Number(float value) {
    Token(RealText(value));
}

void JsonWriter::Number(double value) {
    Token(RealText(value));
}

void JsonWriter::String(std::string_view text) {
    BeginValue();
    AppendQuoted(text_, text);
}

void JsonWriter::Value(const Json& value) {
    if (value.IsObject()) {
        BeginObject();
        for (const auto& [key, member] : value.AsObject()) {
            Key(key);
            Value(member);
        }
        EndObject();
    } else if (value.IsArray()) {
        BeginArray();
        for (const Json& item : value.AsArray()) Value(item);
        EndArray();
    } else if (value.IsString()) {
        String(value.AsString());
    } else if (value.IsInteger()) {
        // Comes before the IsNumber branch so that large integers stay exact: as a double,
        // 9007199254740993 would become 9007199254740992.
        Integer(value.AsInt64());
    } else if (value.IsNumber()) {
        Number(value.AsDouble());
    } else if (value.IsBool()) {
        Bool(value.AsBool());
    } else {
        Null();
    }
}

void JsonWriter::Open(char bracket) {
    BeginValue();
    text_ += bracket;
    ++depth_;
    afterValue_ = false;
}

void JsonWriter::Close(char bracket) {
    --depth_;
    // afterValue_ is still false when nothing was written since Open, so an empty container stays
    // "{}" or "[]" even in pretty mode.
    if (afterValue_) BreakLine();
    text_ += bracket;
    afterValue_ = true;
}

void JsonWriter::BeginValue() {
    if (!afterKey_ && depth_ > 0) {
        if (afterValue_) text_ += ',';
        BreakLine();
    }
    afterKey_ = false;
    afterValue_ = true;
}

void JsonWriter::BreakLine() {
    if (pretty_) text_.append("\n").append(depth_ * kIndent, ' ');
}

void JsonWriter::Token(std::string_view token) {
    BeginValue();
    text_ += token;
}

}  // namespace wt
