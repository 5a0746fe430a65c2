#include "game/events/board/scene/board_camera.h"

#include <array>

#include "engine/render/view/camera.h"
#include "engine/ui/ui.h"
#include "game/events/board/hud/board_gui.h"
#include "game/events/board/hud/main_screen.h"

namespace wt::board {
namespace {

constexpr float kMargin = 0.03f;  // Of the window's width, round the board.
constexpr float kNearest = 20;    // World units from the tracking point to the camera.
constexpr float kFarthest = 250;
constexpr float kMostSlide = 40;  // World units along the board, either way.
constexpr int kHalvings = 24;

std::array<Vec3, 8> Corners(const Bounds& box) {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        corners[i] = {i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y, i & 4 ? box.max.z : box.min.z};
    }
    return corners;
}

/// The smallest value in [low, high] for which `holds` is true, when it holds for every larger one too.
template <class Holds>
float Least(float low, float high, Holds holds) {
    for (int i = 0; i < kHalvings; ++i) {
        const float middle = (low + high) / 2;
        (holds(middle) ? high : low) = middle;
    }
    return high;
}

}  // namespace

void BoardCameraRig::LateUpdate() {
    constexpr float kRatePerSecond = 4;
    const float share = std::exchange(placed_, true) ? 1 - std::exp(-kRatePerSecond * Time::Delta()) : 1;
    Owner().SetPosition(glm::mix(Owner().Position(), target->Position(), share));

    // The window moves with the shape of the screen, which may change at any time.
    const Ref<MonopolyGUI> gui = MonopolyGUI::Instance();
    if (!gui || !gui->mainScreen || !gui->mainScreen->boardView) return;
    const Area window = gui->mainScreen->boardView->WorldArea();
    if (window.IsEmpty() || (window == framedWindow_ && camera->PixelSize() == framedScreen_)) return;
    Frame(window);
}

void BoardCameraRig::Frame(const Area& window) {
    framedWindow_ = window;
    framedScreen_ = camera->PixelSize();
    const std::array<Vec3, 8> corners = Corners(board);
    const Vec3 origin = Owner().Position();
    const auto shown = [&](float distance, float slide) {
        camera->Owner().SetLocalPosition(kForward * slide - tilt * kForward * distance);
        Area area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const Vec3& corner : corners) {
            const Vec2 point(camera->WorldToScreen(origin + corner));
            area = {glm::min(area.min, point), glm::max(area.max, point)};
        }
        return area;
    };
    const Vec2 middle = (window.min + window.max) / 2.0f;
    // Sliding the camera along the board moves the board down the screen.
    const auto centred = [&](float distance) {
        return Least(-kMostSlide, kMostSlide, [&](float slide) {
            const Area area = shown(distance, slide);
            return (area.min.y + area.max.y) / 2 <= middle.y;
        });
    };
    const Vec2 margin(kMargin * (window.max.x - window.min.x));
    const Area room{window.min + margin, window.max - margin};
    const float distance = Least(kNearest, kFarthest, [&](float distance) {
        const Area area = shown(distance, centred(distance));
        return area.min.x >= room.min.x && area.min.y >= room.min.y && area.max.x <= room.max.x &&
               area.max.y <= room.max.y;
    });
    shown(distance, centred(distance));
}

}  // namespace wt::board
