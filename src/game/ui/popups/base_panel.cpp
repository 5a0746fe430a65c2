/*
 * Shows and closes a panel in two steps. The call itself blocks taps and runs the pre-hooks; a
 * routine then waits for `IsShow` to change before it unblocks or hides the panel and runs the
 * after-hooks.
 */
#include "game/ui/popups/base_panel.h"

namespace wt {

void BasePanel::Show(const Action& onPreShow, Action onAfterShow) {
    // Cleared before the hooks run, since a true left from an earlier showing would end the wait
    // at once, even for a subclass that delays the base's `OnPreShow`.
    IsShow = false;
    SetActive(true);
    SetBlocking(true);
    OnPreShow();
    if (onPreShow) onPreShow();
    StartRoutine(IEShow(std::move(onAfterShow)));
}

void BasePanel::Close(const Action& onPreClose, Action onAfterClose) {
    IsShow = true;
    SetBlocking(true);
    OnPreClose();
    if (onPreClose) onPreClose();
    StartRoutine(IEClose(std::move(onAfterClose)));
}

Routine BasePanel::IEShow(Action onAfterShow) {
    co_await Until([this] { return IsShow; });
    Log::Debug("Show Panel");
    SetBlocking(false);
    OnAfterShow();
    if (onAfterShow) onAfterShow();
}

Routine BasePanel::IEClose(Action onAfterClose) {
    co_await Until([this] { return !IsShow; });
    Log::Debug("Close Panel");
    SetActive(false);
    OnAfterClose();
    if (onAfterClose) onAfterClose();
}

void BasePanel::SetBlocking(bool blocking) {
    if (_blockPanel) _blockPanel->SetActive(blocking);
}

}  // namespace wt
