#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/draw_list.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace wt {
class Runtime;
}

namespace wt::ui {

/// The game's one typeface. Lengths are in ems. A letter is drawn into a distance-field atlas when first painted.
class Font {
public:
    static constexpr float kTexelsPerEm = 48;
    static constexpr int kSpreadTexels = 10;
    static constexpr float kLineHeight = 1.2f;
    static constexpr float kCapHeight = 0.7f;

    struct Glyph {
        Area box;  ///< From the pen on the baseline; empty for a blank.
        Vec2 uvTopLeft{0};
        Vec2 uvBottomRight{0};
    };

    /// The run's; its atlas of letters goes with the run.
    static Font& Get();
    ~Font();

    float Advance(char32_t letter);
    const Glyph& GlyphOf(char32_t letter);
    /// Draws up to `count` more of the printable ASCII letters, which would otherwise each cost a screen that first
    /// shows them a millisecond or so. False once all of them are drawn.
    bool DrawAhead(int count);
    const TexturePtr& Atlas() const { return atlas_; }

private:
    friend class wt::Runtime;
    Font();
    void Load(char32_t letter, int flags);
    Glyph Render(char32_t letter);

    std::string file_;
    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    TexturePtr atlas_;
    IVec2 pen_{0};
    char32_t nextAhead_ = U' ';
    int shelfHeight_ = 0;
    std::unordered_map<char32_t, float> advances_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace wt::ui
