/*
 * Holds the world while one control is raised by a canvas order of its own, and moves the hand and
 * focus to that control's centre in each late update until `Hide` lets go of it.
 */
#include "game/ui/tutorial/tut_base.h"

#include "engine/ui/ui.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/ui/theme.h"

namespace wt {

void TutBase::Show(ObjectArg btn) {
    GameplayManager::HoldWorld(this);
    SetActive(true);
    lifted_ = btn.Get();
    ui::Canvas& canvas = btn->GetOrAdd<ui::Canvas>();
    canvas.overrideOrder = true;
    canvas.order = theme::order::kLifted;
}

void TutBase::ShowFocus(ObjectArg btn) {
    hand->SetActive(false);
    focus->SetActive(false);
    Show(btn);
}

void TutBase::Hide(ObjectArg btn) {
    GameplayManager::ReleaseWorld(this);
    // Only the override is undone: the canvas stays on the control, and a later `Show` reuses it.
    if (auto* canvas = btn->TryGet<ui::Canvas>()) canvas->overrideOrder = false;
    lifted_ = nullptr;
    SetActive(false);
}

// Frees the world too when the pointer is disabled without `Hide`.
void TutBase::OnDisable() {
    GameplayManager::ReleaseWorld(this);
}

void TutBase::LateUpdate() {
    if (!lifted_) return;
    const Vec3 point(lifted_->Get<ui::Rect>().WorldCenter(), 0);
    hand->SetPosition(point);
    focus->SetPosition(point);
}

}  // namespace wt
