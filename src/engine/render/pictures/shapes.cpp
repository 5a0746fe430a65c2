/*
 * Builds each shape as a small SVG text and turns it into a sprite. `Drawing` supplies the frame
 * that all share, a 64 unit square with white fill and round joins, while `Rounded` and `Light`
 * add a softened outline or a fading gradient. `Sprite::FromSvg` caches by text, so asking for a
 * shape again gives the same source.
 */
#include "engine/render/pictures/shapes.h"

#include <fmt/format.h>

namespace wt::Shapes {
namespace {

Sprite Drawing(std::string_view body) {
    return Sprite::FromSvg(fmt::format(
        R"(<svg viewBox="0 0 64 64"><g fill="#fff" stroke-linejoin="round" stroke-linecap="round">{}</g></svg>)",
        body));
}

/// A filled outline whose corners are rounded off.
Sprite Rounded(std::string_view path) {
    // The stroke adds 2.5 units on every side, and its round joins soften the corners. Paths must
    // stay at least that far inside the square, or they are cut off.
    return Drawing(fmt::format(R"(<path d="{}" stroke="#fff" stroke-width="5"/>)", path));
}

/// A light that fades from the middle; `width` is 1 for a round one.
Sprite Light(float width) {
    // The gradient and the circle are both centred on the origin, so the scale squeezes them
    // together before the shift to the middle. A width of 0.3 gives a light 9.3 units to each side
    // and 31 up and down.
    return Drawing(fmt::format(
        R"svg(<radialGradient id="g" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="31">
        <stop offset="0" stop-color="#fff"/><stop offset=".25" stop-color="#fff" stop-opacity=".85"/>
        <stop offset=".6" stop-color="#fff" stop-opacity=".28"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>
        </radialGradient><circle r="31" fill="url(#g)" transform="translate(32 32) scale({} 1)"/>)svg",
        width));
}

}  // namespace

Sprite Glow() {
    return Light(1);
}

Sprite Disc() {
    return Drawing(R"(<circle cx="32" cy="32" r="30"/>)");
}

Sprite Ring() {
    // The stroke straddles its radius, so the band runs from 25.75 to 30.25.
    return Drawing(R"(<circle cx="32" cy="32" r="28" fill="none" stroke="#fff" stroke-width="4.5"/>)");
}

Sprite Square() {
    return Drawing(R"(<rect x="4" y="4" width="56" height="56" rx="10"/>)");
}

Sprite Star() {
    return Rounded("M32 6L40.5 22.5 58.5 25.5 45.5 38.5 48.5 56.5 32 48.5 15.5 56.5 18.5 38.5 5.5 25.5 23.5 22.5Z");
}

Sprite Sparkle() {
    return Drawing(R"(<path d="M32 1Q35 29 63 32Q35 35 32 63Q29 35 1 32Q29 29 32 1Z"/>)");
}

Sprite Puff() {
    // The greyish circles come first and reach lower, so the white ones leave them showing only as
    // shade along the bottom.
    return Drawing(R"(<g fill="#e2e4f0"><circle cx="22" cy="43" r="15"/><circle cx="42" cy="43" r="15"/></g>
        <circle cx="16" cy="30" r="14"/><circle cx="32" cy="22" r="16"/><circle cx="48" cy="30" r="14"/>
        <circle cx="25" cy="38" r="13"/><circle cx="40" cy="38" r="13"/>)");
}

Sprite Drop() {
    return Rounded("M32 5C38 18 49 28 49 42A17 17 0 0 1 15 42C15 28 26 18 32 5Z");
}

Sprite Leaf() {
    // The middle vein runs on past the blade's tip at 58 and becomes the stem.
    return Drawing(R"(<path d="M32 2C56 18 56 46 32 58C8 46 8 18 32 2Z"/>
        <path d="M32 20V61M32 44L41 34M32 36L24 27" fill="none" stroke="#cfd6cf" stroke-width="3"/>)");
}

Sprite Flame() {
    return Rounded("M33 4C35 18 51 25 51 41A19 18 0 0 1 13 41C13 34 16 28 20 24C21 29 23 31 25 31C24 20 27 11 33 4Z");
}

Sprite Bolt() {
    return Rounded("M39 4L15 36H30L25 60L49 27H34Z");
}

Sprite Snowflake() {
    std::string arms;
    // One arm with its barbs, repeated at six angles around the centre.
    for (int degrees = 0; degrees < 360; degrees += 60) {
        arms += fmt::format(R"svg(<path d="M32 32V4M23 10L32 18L41 10" transform="rotate({} 32 32)"/>)svg", degrees);
    }
    return Drawing(R"(<g fill="none" stroke="#fff" stroke-width="5">)" + arms + "</g>");
}

Sprite Bubble() {
    // `fill-opacity` thins only the inside; the rim and the glint stay solid.
    return Drawing(R"(<circle cx="32" cy="32" r="28" fill-opacity=".25" stroke="#fff" stroke-width="4"/>
        <path d="M15 29A18 18 0 0 1 28 15" fill="none" stroke="#fff" stroke-width="6"/>)");
}

Sprite Heart() {
    return Rounded("M32 56C14 43 5 34 5 23C5 8 26 5 32 20C38 5 59 8 59 23C59 34 50 43 32 56Z");
}

Sprite Shard() {
    // The right half is painted again in a darker tone, which makes a facet.
    return Drawing(R"(<path d="M32 2L48 26L32 62L16 26Z"/><path d="M32 2L48 26L32 62Z" fill="#d5dcec"/>)");
}

Sprite Streak() {
    return Light(0.3f);
}

}  // namespace wt::Shapes
