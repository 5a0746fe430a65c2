/*
 * Lays out the hexagonal tile puzzle and the dialog around it. Each tile stacks a base picture, a
 * turntable of pipes and a core, and the screen sets its tiles in staggered columns. The Into
 * calls fill the members and lists declared in the header as the tree is put together, and a tap
 * on a tile leads to Rotate with that tile's index.
 */
#include "engine/ui/ui.h"
#include "game/minigames/node_connect/node_connect_screen.h"
#include "game/ui/kit/kit.h"

namespace wt {

using namespace kit;

namespace {

/// Between the middles of neighbouring cells.
constexpr float kPitch = 196;
// The factor is the cosine of 30 degrees: 196 * 0.866 is about 170 across, and with the half-pitch
// shift of 98 between columns, diagonal neighbours are also 196 apart.
constexpr float kColumnPitch = kPitch * 0.866f;
constexpr float kPipeWidth = 36;

}  // namespace

Widget nodes::Node::Layout() {
    const auto pipe = [this](int direction) {
        const Widget casing = Plate(theme::kInk, 8).Size(kPipeWidth + 12, kPitch / 2).At(Anchor::Top);
        const Widget wire = Plate(kWhite, 4).Size(kPipeWidth - 6, kPitch / 2).At(Anchor::Top).Into(pipe_Imgs);
        // Casing and wire fill only the top half of this box, so turning it about its middle
        // points the pipe at one side: direction 2 turns by -120 degrees.
        return Stack(casing, wire).Size(kPipeWidth, kPitch).Turn(-60.0f * direction).Into(pipes);
    };
    return Stack(Icon({}, kPitch * 1.14f).Into(base_Img), Stack(Each(kDirections, pipe)).Size(kPitch).Into(turntable),
                 Disc(kWhite, 78).Into(dynamicCore).With(Ring(theme::kInk, 8)),
                 Icon("hex_crystal", 124).Into(staticCore))
        .Size(kColumnPitch - 6, kPitch - 6);
}

Widget NodeConnectScreen::Layout() {
    const auto cell = [this](int index) {
        const int col = index / nodes::ROW;
        const int row = index % nodes::ROW;
        // Column 2 is centred and odd columns are shifted by half a pitch: column 1, row 1 gets y
        // = (0.75 - 1 + 0.5) * 196 = 49.
        return Make<nodes::Node>()
            .Name(fmt::format("Node{}", index))
            .At(Anchor::Center, (col - 2) * kColumnPitch, (0.75f - row + col % 2 * 0.5f) * kPitch)
            .OnClick([this, index] { Rotate(index); })
            .Do([](Object& node) { node.Get<nodes::Node>().btn = node.Get<ui::Button>(); })
            .Into(nodeViews);
    };
    const Widget board =
        Stack(Plate(theme::kNight).Fill(), Each(nodes::ROW * nodes::COL, cell)).Size(936, 3.5f * kPitch + 50);
    return Dialog({.title = "Laser Lock", .color = theme::kAd, .onClose = [this] { OnClick_Close(); }, .width = 1016},
                  Row(Icon({}, 190).Into(titleImg), Icon("hex_crystal", 90).Tint(theme::kGold),
                      Label("0 / 0", theme::kTextTitle).Into(progressText)),
                  board,
                  Paragraph("Tap the tiles to turn them. Join a wire to every wire of every crystal.")
                      .Into(tapToCloseText))
        .Hidden();
}

}  // namespace wt
