#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "playtest/driver.h"

namespace wt {
namespace ui {
class ScrollView;
}

namespace bench {

/// One scene's measurements. The game starts booted, on the profile with everything unlocked.
class Run {
public:
    /// Gets a frame's number, counted from the first one measured.
    using EachFrame = std::function<void(int frame)>;
    /// Only every few frames are drawn; a scene that taps lines its taps up with them, by this.
    static constexpr int kFramesPerDrawn = 5;
    /// The most triangles that a frame may draw, the interface's included.
    static constexpr int kTriangleCap = 25000;

    explicit Run(playtest::Driver& driver) : game(driver) {}

    playtest::Driver& game;

    /// Does the steps that bring the scene up. The longest frame among them counts as its loading time.
    void Load(const std::function<void()>& steps);
    /// Plays ten seconds, or `frames`, with `eachFrame` doing whatever keeps the scene busy, and prints the scene's
    /// line.
    void Measure(const std::string& scene, const EachFrame& eachFrame = {}, int frames = 600);
    /// Whether a frame drew more than the cap; the scene's line then says so on the error output as well.
    bool IsOverCap() const { return overCap_; }

private:
    double loadMs_ = 0;
    bool overCap_ = false;
};

/// Registers scenes from their own file: `const Scene kRace("race", [](Run& run) { ... });`.
struct Scene {
    using Play = std::function<void(Run&)>;

    Scene(const std::string& name, Play play) { All()[name] = std::move(play); }
    static std::map<std::string, Play>& All();
};

/// Swipes a view down to its end and back up, again and again, `unitsPerFrame` at a time.
Run::EachFrame Scrolling(ui::ScrollView& view, float unitsPerFrame);
/// Adds that many monsters of every species, at levels spread over all three stages, as a long-played game has.
void AddCollection(int count);

/// What a finger does in a scene: it taps its target, then waits that many frames.
struct TapStep {
    std::string target;
    int frames = 30;
};
/// Taps through the steps, in turn and round again, each on the frame before a drawn one so that what the tap
/// opens is drawn in the frame that it opens. A tap on something not in view fails the scene.
Run::EachFrame Tapping(playtest::Driver& game, std::vector<TapStep> steps);

}  // namespace bench
}  // namespace wt
