#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wt {

class Json;

/// Streams JSON text, placing the commas itself. What it writes can always be read back:
/// broken UTF-8 is replaced and a number that is not finite becomes 0.
class JsonWriter {
public:
    explicit JsonWriter(bool pretty = false) : pretty_(pretty) {}

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Key(std::string_view key);

    void Null();
    void Bool(bool value);
    void Integer(std::int64_t value);
    void Number(float value);
    void Number(double value);
    void String(std::string_view text);
    void Value(const Json& value);

    std::string Take() { return std::move(text_); }

private:
    void Open(char bracket);
    void Close(char bracket);
    void BeginValue();
    void BreakLine();
    void Token(std::string_view token);

    std::string text_;
    bool pretty_;
    int depth_ = 0;
    bool afterKey_ = false;
    bool afterValue_ = false;
};

}  // namespace wt
