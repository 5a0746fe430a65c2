/*
 * Opens and shuts a popup by fading its backdrop and scaling its body on unscaled time. `Show` and
 * `Close` hold and release the world around `PlayShow` and `PlayClose`, which start the tweens,
 * run the pre-hooks at once and leave the after-hooks to the end of the scale tween.
 */
#include "game/ui/popups/base_popup.h"

#include "engine/render/screen.h"
#include "engine/ui/ui.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/core/util/game_utils.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/theme.h"

namespace wt {

void BasePopup::Show(const Action& onPreShow, Action onAfterShow) {
    GameplayManager::HoldWorld(this);
    // Zero marks a scale not worked out yet. It is computed on the first showing and kept for
    // later ones; the aspect factor changes width and height but not depth.
    if (_caculateScale == kZero) {
        const Vec2 screen = Screen::Size();
        const float factor = GameUtils::GetAspectFactor(_referenceAspect, screen.x / screen.y);
        _caculateScale = _popupPanelScale * Vec3(factor, factor, 1);
    }
    PlayShow(_caculateScale, theme::kDim.a, onPreShow, std::move(onAfterShow));
}

void BasePopup::Close(const Action& onPreClose, Action onAfterClose) {
    // The world is released as the close begins, not when the body has shrunk.
    GameplayManager::ReleaseWorld(this);
    PlayClose(onPreClose, std::move(onAfterClose));
}

void BasePopup::OnDisable() {
    // Hidden without a close, by a screen that hides its popups with itself.
    GameplayManager::ReleaseWorld(this);
}

void BasePopup::Dismiss() {
    AudioManager::Instance()->PlaySoundBtnClose();
    Close();
}

void BasePopup::PlayShow(Vec3 bodyScale, float backdropAlpha, const Action& onPreShow, Action onAfterShow) {
    // A close still under way would hide the popup again when it ends, so it ends now.
    Tweens::Kill(popupPanel, true);
    Tweens::Kill(background);
    SetActive(true);
    blockPanel->SetActive(true);
    background->color = theme::kDim.WithAlpha(0);
    popupPanel->SetLocalScale(0);

    Tweens::Fade(background, backdropAlpha, timeShow).Unscaled();
    // `OutBack` runs past the full size and settles back, so taps stay blocked until the tween
    // completes.
    Tweens::Scale(popupPanel, bodyScale, timeShow)
        .Ease(Ease::OutBack)
        .Unscaled()
        .OnComplete([this, onAfterShow = std::move(onAfterShow)] {
            blockPanel->SetActive(false);
            OnAfterShow();
            if (onAfterShow) onAfterShow();
        });

    // Runs in the call that starts the tweens, so a subclass can fill in its content while the
    // body is still at scale zero.
    OnPreShow();
    if (onPreShow) onPreShow();
}

void BasePopup::PlayClose(const Action& onPreClose, Action onAfterClose) {
    // Stays on after the close; the next `PlayShow` lifts it when the body is open.
    blockPanel->SetActive(true);
    Tweens::Fade(background, 0, timeHide).Unscaled();
    Tweens::Scale(popupPanel, 0.0f, timeHide)
        .Ease(Ease::OutQuart)
        .Unscaled()
        .OnComplete([this, onAfterClose = std::move(onAfterClose)] {
            SetActive(false);
            OnAfterClose();
            if (onAfterClose) onAfterClose();
        });

    OnPreClose();
    if (onPreClose) onPreClose();
}

}  // namespace wt
