#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/text/rich_text.h"

namespace wt::ui {

/// A label of UTF-8 with <color>, <size> and <sprite=N> tags. It wraps at spaces to its rectangle's width,
/// and shrinks when it still does not fit.
class Text : public Graphic, public Measurable {
public:
    Text() { blocksHits = false; }

    Vec2 align{0.5f};  ///< (0, 1) is the top left.
    bool wrap = true;
    float minFontSize = 30;
    float outlineWidth = 0;  ///< In ems, up to 0.18.
    Color outlineColor = kBlack;
    float shadowDrop = 0;         ///< In ems: how far below the letters a copy in the outline's colour lies.
    std::vector<Sprite> sprites;  ///< What <sprite=N> shows.
    int visibleCharacters = -1;   ///< Shows only that many, for typing; -1 shows all.

    void SetText(std::string text);
    const std::string& GetText() const { return text_; }
    /// Without its tags.
    const std::string& PlainText() const { return rich_.plain; }
    int CharacterCount() const { return static_cast<int>(rich_.letters.size()); }
    void SetFontSize(float size);
    float FontSize() const { return fontSize_; }

    /// The size after shrinking.
    float ShownFontSize();
    /// It does not fit even at its least size.
    bool Overflows();
    /// The width that its longest word takes at its own size: the least in which it sets without shrinking.
    float LongestWordWidth() const;
    /// The bounds of its letters, in world units.
    Area InkArea();
    /// The same in its own coordinates.
    Area InkLocalArea();

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Paint(const Brush& brush) override;

private:
    void Reparse();
    /// Typesets it as large as fits in `room`, and returns the rectangle that it then takes in `area`.
    Area FitIn(const Area& area);
    void Fit(Vec2 room);
    /// The lines at that width, in ems; set again only for a width that sets other lines than the last.
    Vec2 Typeset(float widthInEms);

    std::string text_;
    RichText rich_;
    float fontSize_ = 40;
    float naturalWidth_ = 0;
    float naturalEms_ = 0;
    float typesetEms_ = -1;
    Vec2 typesetSize_{0};
    Vec2 fittedRoom_{-1};
    Vec2 fittedSize_{0};
    float fittedFontSize_ = 40;
    bool overflows_ = false;
};

}  // namespace wt::ui
