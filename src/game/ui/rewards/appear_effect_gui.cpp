/*
 * `Awake` notes each group's rect and resting height, and every enable starts a routine that
 * lowers and hides the groups, then releases them one by one. The three lists are matched by
 * index, so `components` must be filled before `Awake` and keep its order afterwards.
 */
#include "game/ui/rewards/appear_effect_gui.h"

#include "engine/ui/ui.h"

namespace wt {

namespace {

constexpr float kDrop = 100;
constexpr float kAppearSeconds = 0.3f;
constexpr float kFloatDepth = 10;
constexpr float kFloatSeconds = 1;

}  // namespace

void AppearEffectGUI::Awake() {
    for (const auto& group : components) {
        rects.emplace_back(group->Owner().Get<ui::Rect>());
        originPosY.push_back(rects.back()->AnchoredPosition().y);
    }
}

void AppearEffectGUI::OnEnable() {
    StartRoutine(IEAppear());
}

Routine AppearEffectGUI::IEAppear() {
    // The whole set is hidden before the first wait; otherwise later groups would stand in full
    // view until their turn.
    for (std::size_t i = 0; i < rects.size(); ++i) {
        Tweens::Kill(rects[i]->Owner());
        Tweens::Kill(components[i]);
        rects[i]->SetAnchoredPosition({rects[i]->AnchoredPosition().x, originPosY[i] - kDrop});
        components[i]->alpha = 0;
    }
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const Ref<ui::Rect> rect = rects[i];
        const Vec2 origin{rect->AnchoredPosition().x, originPosY[i]};
        Tweens::Fade(components[i], 1, kAppearSeconds);
        Tweens::MoveAnchored(rect, origin, kAppearSeconds);
        // Delayed until the slide has ended, since both tweens move the same rect.
        if (pingpong) {
            Tweens::MoveAnchored(rect, origin - Vec2(0, kFloatDepth), kFloatSeconds)
                .Delay(kAppearSeconds)
                .Loops(kLoopForever, LoopType::Yoyo);
        }
        co_await Seconds(timeShow);
    }
}

}  // namespace wt
