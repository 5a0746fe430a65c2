/*
 * Turns tagged UTF-8 into a flat list of letters and sets them in lines. Parse keeps the open tags
 * on two stacks and stamps their tops on each letter, so typesetting needs no tags. Typeset then
 * writes each letter's pen and line in place and can be run again at another width, replacing the
 * last result. Advances come from the font, in ems.
 */
#include "engine/ui/text/rich_text.h"

#include <algorithm>
#include <cstdlib>

#include "engine/ui/text/font.h"

namespace wt::ui {
namespace {

constexpr float kSpriteAdvance = 1.2f;

/// The tags that are open.
struct Style {
    std::vector<Color> colors;
    std::vector<float> scales;

    RichLetter Letter(char32_t code, int sprite = -1) const {
        return {code, sprite, scales.empty() ? 1 : scales.back(),
                colors.empty() ? std::nullopt : std::optional(colors.back())};
    }
};

bool ApplyTag(std::string_view tag, float fontSize, Style& style, std::vector<RichLetter>& letters) {
    const std::string_view name = tag.substr(0, tag.find('='));
    std::string value(tag.substr(std::min(name.size() + 1, tag.size())));
    std::erase(value, '"');
    const float number = std::strtof(value.c_str(), nullptr);

    // A tag such as <#ff0000> is its own colour. One whose colour does not parse falls through to
    // the end and is shown as text.
    if (const auto color = Color::Parse(name == "color" ? value : name.starts_with('#') ? name : "")) {
        style.colors.push_back(*color);
    } else if (name == "size" && !value.empty()) {
        const bool relative = value[0] == '+' || value[0] == '-';
        // Scales are relative to the label's own size, not to an enclosing tag. At size 40, "60"
        // gives 1.5, "+10" gives 1.25, "-10" gives 0.75, and "150%" gives 1.5.
        style.scales.push_back(value.ends_with('%') ? number / 100 : number / fontSize + relative);
    } else if (name == "sprite") {
        letters.push_back(style.Letter(0, static_cast<int>(number)));
    } else if (name == "/color") {
        if (!style.colors.empty()) style.colors.pop_back();
    } else if (name == "/size") {
        if (!style.scales.empty()) style.scales.pop_back();
    } else {
        // Bold and italic are swallowed without effect; false leaves the tag in the text.
        return name == "b" || name == "/b" || name == "i" || name == "/i";
    }
    return true;
}

char32_t Decode(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    // The shift leaves the lead byte's payload: 5, 4 or 3 bits for 2, 3 or 4 bytes. C3 A9 becomes
    // 3 << 6 | 0x29 = 0xE9.
    char32_t code = bytes.size() == 1 ? lead : lead & (0x7F >> bytes.size());
    for (const char byte : bytes.substr(1)) code = code << 6 | (byte & 0x3F);
    return code;
}

float AdvanceOf(const RichLetter& letter) {
    if (letter.code == U'\n') return 0;
    return (letter.sprite >= 0 ? kSpriteAdvance : Font::Get().Advance(letter.code)) * letter.scale;
}

/// The index after the last letter of the line that starts at `first`, with the blank or break that ends it.
std::size_t EndOfLine(const std::vector<RichLetter>& letters, std::size_t first, float width) {
    // Zero means no blank yet, so a word too wide for the line runs on whole. At width 0 each word
    // thus gets its own line, which Text::LongestWordWidth relies on.
    std::size_t lastBreak = 0;
    float x = 0;
    for (std::size_t i = first; i < letters.size(); ++i) {
        if (letters[i].code == U'\n') return i + 1;
        x += AdvanceOf(letters[i]);
        if (letters[i].code == U' ') {
            lastBreak = i + 1;
        } else if (x > width + 1e-3f && lastBreak > 0) {
            return lastBreak;
        }
    }
    return letters.size();
}

}  // namespace

std::size_t SequenceLength(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    return byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
}

RichText RichText::Parse(std::string_view text, float fontSize) {
    RichText result;
    Style style;
    while (!text.empty()) {
        const std::size_t close = text[0] == '<' ? text.find('>') : std::string_view::npos;
        // When the tag is refused, only its '<' is taken as a letter, and reading goes on right
        // after it.
        if (close != std::string_view::npos && ApplyTag(text.substr(1, close - 1), fontSize, style, result.letters)) {
            text.remove_prefix(close + 1);
            continue;
        }
        const std::string_view bytes = text.substr(0, SequenceLength(text[0]));
        result.letters.push_back(style.Letter(Decode(bytes)));
        result.plain += bytes;
        text.remove_prefix(bytes.size());
    }
    return result;
}

Vec2 RichText::Typeset(float width) {
    lineWidths.clear();
    Vec2 size(0);
    for (std::size_t first = 0; first < letters.size();) {
        const std::span line(letters.data() + first, EndOfLine(letters, first, width) - first);
        const float scale = std::ranges::max(line, {}, &RichLetter::scale).scale;
        // The line's largest scale sets its height, and capitals stand centred in it: at scale 1
        // the baseline is 0.95 em down.
        Vec2 pen(0, size.y + scale * (Font::kLineHeight + Font::kCapHeight) / 2);
        float inked = 0;
        for (RichLetter& letter : line) {
            letter.pen = pen;
            letter.line = static_cast<int>(lineWidths.size());
            pen.x += AdvanceOf(letter);
            // Blanks at the end of a line do not count, or they would push aligned text off its
            // place.
            if (letter.code != U' ' && letter.code != U'\n') inked = pen.x;
        }
        lineWidths.push_back(inked);
        size = {std::max(size.x, inked), size.y + scale * Font::kLineHeight};
        first += line.size();
    }
    return {size.x, std::max(size.y, Font::kLineHeight)};
}

}  // namespace wt::ui
