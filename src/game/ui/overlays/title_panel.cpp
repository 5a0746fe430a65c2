/*
 * Builds a ribbon banner posed by a rig that is made in code, and plays its entrance and then its
 * sway each time the component is enabled. `Layout` stores the delay and attaches the animator;
 * `OnEnable` hides the banner and starts the routine that waits, shows it and plays the two clips
 * by name.
 */
#include "game/ui/overlays/title_panel.h"

#include "engine/anim/animator.h"
#include "game/ui/kit/kit.h"

namespace wt {

using namespace kit;

namespace {

constexpr Vec2 kRoom{667, 163};  // Around a ribbon of scale 1 and its twinkles.

RigPtr BannerRig() {
    Rig rig;
    // The scale overshoots to 1.25, dips to 0.94 and settles at 1. The 0.6 seconds equal the
    // default `timeBetween`, so the sway takes over just as the entrance ends; change them
    // together.
    rig.Add({.name = "Enter",
             .seconds = 0.6f,
             .tracks = {{"root", Channel::Scale, {{0, 0}, {0.22f, 1.25f}, {0.4f, 0.94f}, {0.6f, 1}}},
                        {"root", Channel::Roll, {{0, 14}, {0.25f, -5}, {0.6f, 0}}}}});
    // Starts and ends at roll 0, so the loop repeats without a jump.
    rig.Add({.name = "Sway",
             .seconds = 3,
             .loop = true,
             .tracks = {{"root", Channel::Roll, {{0, 0}, {0.75f, 1.5f}, {2.25f, -1.5f}, {3, 0}}}}});
    return std::make_shared<Rig>(std::move(rig));
}

}  // namespace

Widget TitlePanel::Layout(std::string title, Color color, float scale, float delaySeconds, Mood mood) {
    timeShow = delaySeconds;
    const auto animate = [this](Object& banner) {
        skeletonAnimation = banner.Add<Animator>(BannerRig());
        skeletonAnimation->unscaledTime = true;
        skeletonAnimation->Drive("root", [&banner](const Pose& pose) {
            banner.SetLocalScale(pose.scale);
            banner.SetLocalRotation(pose.rotation);
        });
    };
    // The room grows with the ribbon: at 1.35 it is about 900 by 220.
    const Vec2 room = kRoom * scale;
    const Widget twinkles = mood == Mood::Cheerful ? Sparkles() : Widget();
    return Stack(Stack(Ribbon(std::move(title), color).Scale(scale), twinkles).Size(room.x, room.y).Do(animate))
        .Size(room.x, room.y);
}

void TitlePanel::OnEnable() {
    if (!skeletonAnimation) skeletonAnimation = Owner().FindInChildren<Animator>(Search::All);
    // A routine left from an earlier showing would play its clips over the new entrance.
    StopAllRoutines();
    if (!skeletonAnimation) return;
    skeletonAnimation->Owner().SetActive(false);
    StartRoutine(IEShow());
}

Routine TitlePanel::IEShow() {
    co_await RealSeconds(timeShow);
    skeletonAnimation->Owner().SetActive(true);
    co_await EndOfFrame();
    skeletonAnimation->Play(anim1);
    co_await RealSeconds(timeBetween);
    skeletonAnimation->Play(anim2);
}

}  // namespace wt
