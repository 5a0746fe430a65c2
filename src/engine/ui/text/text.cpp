#include "engine/ui/text/text.h"

#include "engine/ui/text/font.h"

namespace wt::ui {
namespace {

constexpr float kUnlimited = 1e9f;
constexpr float kShrinkStep = 0.95f;
/// The blank above and below the letters of a line, in ems. It may stick out of a tight rectangle.
constexpr float kLeading = (Font::kLineHeight - Font::kCapHeight) / 2;
/// Among dark letters, which stand on a pale panel, a tagged colour is deepened to this brightness to stay readable.
constexpr float kBrightestOnPale = 0.6f;

float Brightness(Color color) {
    return glm::dot(color.Rgb(), Vec3(0.3f, 0.59f, 0.11f));
}

Color InkOf(const RichLetter& letter, const Text& text) {
    if (!letter.color) return text.color;
    const Color tagged = letter.color->WithAlpha(letter.color->a * text.color.a);
    const bool onPale = text.outlineWidth == 0 && Brightness(text.color) < kBrightestOnPale;
    return onPale && Brightness(tagged) > kBrightestOnPale ? tagged.Scaled(kBrightestOnPale / Brightness(tagged))
                                                           : tagged;
}

}  // namespace

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Reparse();
}

void Text::SetFontSize(float size) {
    fontSize_ = size;
    Reparse();
}

void Text::Reparse() {
    rich_ = RichText::Parse(text_, fontSize_);
    typesetEms_ = kUnlimited;
    typesetSize_ = rich_.Typeset(kUnlimited);
    naturalEms_ = typesetSize_.x;
    naturalWidth_ = naturalEms_ * fontSize_;
    fittedRoom_ = Vec2(-1);
    if (auto* rect = Owner().TryGet<Rect>()) rect->MarkDirty();
}

void Text::Fit(Vec2 room) {
    if (std::exchange(fittedRoom_, room) == room) return;
    const float least = std::min(minFontSize, fontSize_);
    for (fittedFontSize_ = fontSize_;; fittedFontSize_ = std::max(fittedFontSize_ * kShrinkStep, least)) {
        fittedSize_ = Typeset(wrap ? room.x / fittedFontSize_ : kUnlimited) * fittedFontSize_;
        overflows_ = fittedSize_.x > room.x + 0.5f || fittedSize_.y - kLeading * fittedFontSize_ > room.y + 0.5f;
        if (!overflows_ || fittedFontSize_ <= least) return;
    }
}

Vec2 Text::Typeset(float widthInEms) {
    // A line breaks only where its letters pass the width, so any width that takes the longest line whole sets the
    // same lines as no limit. Measuring a tag's height and then drawing it in its rectangle thus sets it only once.
    const float width = widthInEms >= naturalEms_ ? kUnlimited : widthInEms;
    if (width != typesetEms_) {
        typesetEms_ = width;
        typesetSize_ = rich_.Typeset(width);
    }
    return typesetSize_;
}

Area Text::FitIn(const Area& area) {
    Fit(area.max - area.min);
    const Vec2 corner = area.min + (area.max - area.min - fittedSize_) * align;
    return {corner, corner + fittedSize_};
}

float Text::PreferredWidth() {
    return naturalWidth_;
}

float Text::PreferredHeight(float width) {
    if (width < naturalWidth_ || rich_.lineWidths.size() > 1 || fittedRoom_.x < naturalWidth_ ||
        fittedFontSize_ < fontSize_) {
        Fit({width, kUnlimited});
    }
    return fittedSize_.y;
}

float Text::ShownFontSize() {
    FitIn(Owner().Get<Rect>().LocalArea());
    return fittedFontSize_;
}

bool Text::Overflows() {
    FitIn(Owner().Get<Rect>().LocalArea());
    return overflows_;
}

float Text::LongestWordWidth() const {
    RichText words = rich_;  // A copy, so that the lines it shows stay set.
    return words.Typeset(0).x * fontSize_;
}

Area Text::InkLocalArea() {
    const Area block = FitIn(Owner().Get<Rect>().LocalArea());
    const Vec2 blank(0, kLeading * fittedFontSize_);
    return {block.min + blank, block.max - blank};
}

Area Text::InkArea() {
    const Area ink = InkLocalArea();
    const Vec2 a = Owner().ToWorld(Vec3(ink.min, 0));
    const Vec2 b = Owner().ToWorld(Vec3(ink.max, 0));
    return {glm::min(a, b), glm::max(a, b)};
}

void Text::Paint(const Brush& brush) {
    if (color.a <= 0 || rich_.letters.empty()) return;
    const Area block = FitIn(brush.area);
    Font& font = Font::Get();
    // The outline and the shadow lie under the letters: they fade sooner, or they would show through as mud.
    const float opacity = color.a * brush.alpha;
    const Color rim = outlineColor.WithAlpha(outlineColor.a * opacity);
    std::vector<GlyphQuad> glyphs;
    std::vector<GlyphQuad> shadows;
    const int count = visibleCharacters < 0 ? CharacterCount() : std::min(visibleCharacters, CharacterCount());

    for (const RichLetter& letter : std::span(rich_.letters).first(count)) {
        const float indent = (fittedSize_.x - rich_.lineWidths[letter.line] * fittedFontSize_) * align.x;
        const Vec2 pen = Vec2(block.min.x + indent, block.max.y) + Vec2(letter.pen.x, -letter.pen.y) * fittedFontSize_;
        const auto quadOf = [&](const Area& box, float drop = 0) {
            const float em = fittedFontSize_ * letter.scale;
            return brush.QuadOf({pen + (box.min - Vec2(0, drop)) * em, pen + (box.max - Vec2(0, drop)) * em});
        };
        if (letter.sprite >= static_cast<int>(sprites.size()) || letter.code == U'\n') continue;
        if (letter.sprite >= 0) {
            brush.list.AddSprite(quadOf({{0, -0.25f}, {1.2f, 0.95f}}), sprites[letter.sprite],
                                 brush.Faded(kWhite.WithAlpha(color.a)));
            continue;
        }
        const Font::Glyph& glyph = font.GlyphOf(letter.code);
        if (glyph.box.IsEmpty()) continue;
        const Color ink = brush.Faded(InkOf(letter, *this));
        glyphs.push_back({quadOf(glyph.box), glyph.uvTopLeft, glyph.uvBottomRight, ink});
        if (shadowDrop == 0) continue;
        shadows.push_back({quadOf(glyph.box, shadowDrop), glyph.uvTopLeft, glyph.uvBottomRight,
                           rim.WithAlpha(rim.a * opacity * ink.a)});
    }

    constexpr float kWeightTexels = 0.5f;
    const float outline = outlineWidth * Font::kTexelsPerEm;
    if (!shadows.empty()) brush.list.AddGlyphs(font.Atlas(), shadows, {Font::kSpreadTexels, kWeightTexels + outline});
    brush.list.AddGlyphs(font.Atlas(), glyphs, {Font::kSpreadTexels, kWeightTexels, outline, rim});
}

}  // namespace wt::ui
