#pragma once

#include "game/ui/kit/fwd.h"

namespace wt {

/// A panel that counts as shown or closed only once `IsShow` says so. A subclass with an animation of its own calls
/// the base's pre-hook when that has ended.
class BasePanel : public Component {
public:
    Ref<Object> _blockPanel;  ///< Optional. Swallows taps while a show or a close is pending.
    bool IsShow = false;

    void Show(const Action& onPreShow = {}, Action onAfterShow = {});
    void Close(const Action& onPreClose = {}, Action onAfterClose = {});

protected:
    virtual void OnPreShow() { IsShow = true; }
    virtual void OnAfterShow() {}
    virtual void OnPreClose() { IsShow = false; }
    virtual void OnAfterClose() {}

private:
    Routine IEShow(Action onAfterShow);
    Routine IEClose(Action onAfterClose);
    void SetBlocking(bool blocking);
};

}  // namespace wt
