#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "engine/core/diagnostics/log.h"
#include "engine/math/random.h"
#include "engine/scene/object.h"

namespace wt {
class Game;
namespace ui {
class PointerHandler;
class RecyclingList;
}  // namespace ui
}  // namespace wt

namespace wt::playtest {

/// A step that could not be done, or an error that the game logged meanwhile.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    GameOptions game{};  ///< With no data folder it plays in a temporary one.
    std::uint64_t seed = 1;
    std::string clock = "2030-01-10T12:00:00";
    std::string profile{};  ///< A ready profile to start from.
};

/// Plays the real game without a window, on a virtual clock, and only as a finger can. Every step throws `Failure`.
///
/// A target is an object's name, the end of its path ("SettingPopup/Close", where steps between may be left out),
/// or a visible text in double quotes. Points are screenshot pixels, from the top left.
class Driver {
public:
    static constexpr float kPatienceSeconds = 30;

    /// Starts the game at its boot screen.
    explicit Driver(DriverOptions options = {});
    ~Driver();

    /// Does one line of a script, and returns what it prints.
    std::string Run(std::string_view line);

    // Time

    void Step();
    /// Runs `look` after every frame from now on, as long as the driver lives.
    void EachFrame(std::function<void()> look) { lookers_.push_back(std::move(look)); }
    void Wait(float seconds);
    /// False when the time ran out.
    bool TryUntil(const std::function<bool()>& condition, float seconds = kPatienceSeconds);
    void Until(const std::function<bool()>& condition, std::string_view what, float seconds = kPatienceSeconds);
    void Until(std::string_view target, float seconds = kPatienceSeconds);
    void Gone(std::string_view target, float seconds = kPatienceSeconds);
    /// Through the boot screen, until the game's first state has begun. A "You received" popup that the last run left
    /// open shows again first: `Boot` reads it and goes on, as a player does; `Start` leaves it up.
    void Boot();
    void Start();

    // Eyes

    /// The topmost visible match, one that can be tapped if there is any; null when there is none.
    Object* Find(std::string_view target) const;
    bool Sees(std::string_view target) const { return Find(target) != nullptr; }
    bool CanTap(std::string_view target) const;
    /// As `CanTap`, also while it is a button that has just come up under the finger and waits for it to rest.
    bool Offers(std::string_view target) const;
    /// The window point where a tap on it lands; fails when it takes none.
    Vec2 TapPoint(std::string_view target) const;
    /// The visible texts in or under a target, joined by spaces.
    std::string TextOf(std::string_view target) const;
    void Shot(const std::string& pngPath);
    /// One JSON line each.
    std::string DescribeUi() const;
    std::string DescribeState() const;
    /// What the process holds, and what it holds it for: the heap, objects, pictures, the collection.
    std::string DescribeMemory() const;

    // Fingers

    /// Fails when it is not visible, or something covers it.
    void Tap(std::string_view target);
    void Tap(Object& object);
    void Tap(Vec2 point);
    /// Waits until it can be tapped and has come to rest.
    void TapWhenReady(std::string_view target, float seconds = kPatienceSeconds);
    /// Taps it when it can be tapped at this moment.
    bool TapIfReady(std::string_view target);
    static constexpr float kImpatientTapSeconds = 0.2f;
    /// Taps one point on and on, by default five times a second as an impatient finger does, until `done` or for
    /// `seconds`.
    void Mash(Vec2 point, float seconds, const std::function<bool()>& done = {},
              float betweenTaps = kImpatientTapSeconds);
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();
    void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);
    /// Drags a recycling list or grid by finger until an item can be tapped, and gives the object that shows it.
    Object& DragIntoReach(ui::RecyclingList& list, int index);
    void Type(std::string_view text);

    /// Holds the joystick; up is +y, and the world's +z.
    void Stick(Vec2 direction, float seconds);
    /// The same until `Release`.
    void HoldStick(Vec2 direction);
    /// Steers along a free path to a point (x, z) of the world. False when the game took the controls on the way.
    bool GoTo(Vec2 point, float seconds = 90);
    /// Random taps, drags, walks and changes of focus.
    void Monkey(float seconds);

    // The device

    void Focus(bool focused);
    /// Moves the wall clock.
    void Skip(double seconds);
    void Device(std::string_view key, std::string_view value);
    /// Quits as closing the window does, and starts again at the boot screen.
    void Restart();
    /// The same, but nothing more reaches the disk.
    void KillAndRestart();
    /// Quits, and reports what that logs. No step may follow.
    void Quit();
    const std::string& DataFolder() const { return options_.game.dataDir; }

private:
    /// What a tap on the target would press, if anything.
    const ui::PointerHandler* HandlerOf(std::string_view target) const;
    void Launch();
    void CheckLog();
    /// False when the joystick cannot be reached.
    bool GrabStick();
    void PushStick(Vec2 direction);

    DriverOptions options_;
    /// Each run draws on from where the run before it stopped, so that a script that restarts plays as one.
    RandomStream draws_{options_.seed};
    bool ownsFolder_;
    Log::Capture log_;
    std::unique_ptr<Game> game_;
    Vec2 stickCenter_{0};
    float stickReach_ = 0;
    std::vector<std::function<void()>> lookers_;
};

/// Writes the saves and preferences of tests/play/saves/NAME into a data folder.
void InstallProfile(const std::string& name, const std::string& dataFolder);

}  // namespace wt::playtest
