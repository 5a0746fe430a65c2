#pragma once

#include "game/ui/kit/fwd.h"

namespace wt {

/// A modal popup: it stops the world while open, and springs open and shut on real time.
/// `kit::Popup` builds its look and fills in these fields.
class BasePopup : public Component {
public:
    float timeShow = 0.5f;
    float timeHide = 0.5f;
    Ref<ui::Box> background;
    Ref<Object> popupPanel;
    Ref<Object> blockPanel;            ///< Swallows taps while the body moves.
    float _referenceAspect = 0.5625f;  ///< On a narrower screen the body is smaller.
    Vec3 _popupPanelScale{0};

    /// `OnPreShow` and `onPreShow` run inside the call; the other two once the body is fully open.
    virtual void Show(const Action& onPreShow = {}, Action onAfterShow = {});
    virtual void Close(const Action& onPreClose = {}, Action onAfterClose = {});

    /// Plays the close sound, and closes.
    void Dismiss();

protected:
    void OnDisable() override;

    virtual void OnPreShow() {}
    virtual void OnAfterShow() {}
    virtual void OnPreClose() {}
    virtual void OnAfterClose() {}

    /// `Show` and `Close` without touching the world's speed.
    void PlayShow(Vec3 bodyScale, float backdropAlpha, const Action& onPreShow, Action onAfterShow);
    void PlayClose(const Action& onPreClose, Action onAfterClose);

private:
    Vec3 _caculateScale{0};
};

}  // namespace wt
