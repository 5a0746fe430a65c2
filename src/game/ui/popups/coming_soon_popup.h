#pragma once

#include <string>

#include "game/ui/popups/base_popup.h"

namespace wt {

/// Tells that the road ends here for now. The rating popup also uses one as a thank-you that closes by itself.
class ComingSoonPopup : public BasePopup {
public:
    Ref<ui::Text> textComingSoon;

    kit::Widget Layout(const char* title = "Coming soon");

    /// The authored text stays.
    void Init(const std::string& /*text*/) {}
    /// Thanks the player, and closes after five seconds. Call it after `Show`.
    void StartCountdown();
    void OnClick_Close();
    void OnClick_Fanpage();

private:
    Routine IECountdown();
};

}  // namespace wt
