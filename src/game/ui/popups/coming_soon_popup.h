#pragma once

#include <string>

#include "game/ui/popups/base_popup.h"

namespace wt {

/// Tells that the road ends here for now. The rating popup also uses one as a thank-you that closes by itself.
class ComingSoonPopup : public BasePopup {
public:
    Ref<ui::Text> textComingSoon;

    kit::Widget Layout();

    /// The authored text stays.
    void Init(const std::string& /*text*/) {}
    /// Thanks the player, and closes after five seconds. Call it after `Show`.
    void StartCountdown();
    void OnClick_Close();
    void OnClick_Fanpage();

private:
    static constexpr const char* kTitle = "Coming soon";
    static constexpr const char* kText = "Congratuations\nYou have complete all three cities, more city is coming...";

    /// Puts back the wording that a thank-you replaced.
    void OnPreShow() override;
    Routine IECountdown();

    Ref<ui::Text> title_;
};

}  // namespace wt
