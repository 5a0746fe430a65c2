#pragma once

#include <string>
#include <vector>

#include "engine/ui/system/shown.h"

/// What the layout audit looks at: each graphic that a player may see, flattened to screen pixels.
namespace wt::ui::audit {

enum class Kind {
    Text,
    /// An icon or a portrait. A camera's picture is not one: it is mostly clear backdrop around what it shows.
    Picture,
    Plate,  ///< A panel, a badge or a dim layer: it hides what lies under it.
    Other,  ///< Faint or decorative, such as glows, outlines and particles.
};

struct Piece {
    const Element* element = nullptr;
    Kind kind = Kind::Other;
    Area area;        ///< Screen pixels: the letters of a text, the painted part of a picture, else the rectangle.
    Area whole;       ///< The same before the screen's edge and the masks cut it.
    float units = 0;  ///< For a text: the height of its letters in units of the design.
    float rim = 0;    ///< For a text: screen pixels by which its outline and shadow reach past its letters.
    int label = -1;   ///< Which world canvas it is drawn in; -1 for the screen's interface.
    std::size_t index = 0;  ///< In drawing order among the pieces of its list.

    Object& Owner() const { return element->rect->Owner(); }
    /// `area`, with a text's outline and shadow.
    Area Reach() const { return {area.min - rim, area.max + rim}; }
    std::string Name() const;
};

/// The shown pieces of the screen's interface, bottom first. `elements` must outlive them.
std::vector<Piece> ScreenPieces(const Elements& elements);

/// The interface trees drawn in the world, each as the main camera shows it.
struct WorldLabels {
    std::vector<Object*> canvases;
    std::vector<Elements> elements;  ///< One list for each canvas.
    std::vector<float> distances;    ///< Of each canvas from the camera, by which drawing sorts them.
    std::vector<Piece> pieces;       ///< All canvases together, in drawing order.
};
WorldLabels CollectWorldLabels();

/// Whether the interface hides that screen point from the world: a popup's dim layer, a panel or a picture. With
/// `solidOnly`, only those that take taps: what lets them through, such as a passing message, soon goes.
bool IsUnderInterface(const std::vector<Piece>& screen, Vec2 point, bool solidOnly = false);

}  // namespace wt::ui::audit
