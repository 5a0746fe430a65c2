#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace wt::ui {

/// One letter or inline picture, with what the tags around it say.
struct RichLetter {
    char32_t code = 0;
    int sprite = -1;  ///< An index into the label's pictures, in place of a letter.
    float scale = 1;
    std::optional<Color> color;
    Vec2 pen{0};  ///< Once typeset: on the baseline, in ems from the start of its line and down from the top.
    int line = 0;
};

struct RichText {
    std::vector<RichLetter> letters;
    std::string plain;

    /// Reads UTF-8 with <color=...>, <size=...>, <sprite=N>, <b> and <i>, closed or not. Any other tag is just text.
    static RichText Parse(std::string_view text, float fontSize);

    /// Breaks it into lines no wider than `width` ems where spaces allow, and returns its size in ems.
    Vec2 Typeset(float width);
    std::vector<float> lineWidths;
};

/// The byte length of the UTF-8 sequence that begins with `lead`.
std::size_t SequenceLength(char lead);

}  // namespace wt::ui
