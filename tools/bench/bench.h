#pragma once

#include <functional>
#include <map>
#include <string>

#include "playtest/driver.h"

namespace wt::bench {

/// One scene's measurements. The game starts booted, on the profile with everything unlocked.
class Run {
public:
    explicit Run(playtest::Driver& driver) : game(driver) {}

    playtest::Driver& game;

    /// Does the steps that bring the scene up. The longest frame among them counts as its loading time.
    void Load(const std::function<void()>& steps);
    /// Plays a few seconds, with `eachFrame` doing whatever keeps the scene busy, and prints the scene's line.
    void Measure(const std::string& scene, const std::function<void(int frame)>& eachFrame = {});

private:
    double loadMs_ = 0;
};

/// Registers scenes from their own file: `const Scene kRace("race", [](Run& run) { ... });`.
struct Scene {
    using Play = std::function<void(Run&)>;

    Scene(const std::string& name, Play play) { All()[name] = std::move(play); }
    static std::map<std::string, Play>& All();
};

}  // namespace wt::bench
