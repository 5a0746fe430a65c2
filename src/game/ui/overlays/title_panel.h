#pragma once

#include <string>

#include "engine/engine.h"
#include "game/ui/kit/fwd.h"

namespace wt {

class Animator;

/// A title on a ribbon that makes its entrance each time its panel is shown, and then sways: the banner over a win,
/// a loss, a reward or a gift. It runs on real time, so it moves while the world stands still.
class TitlePanel : public Component {
public:
    std::string anim1 = "Enter";
    std::string anim2 = "Sway";
    float timeBetween = 0.6f;  ///< Real seconds from the entrance to the sway.
    float timeShow = 1;        ///< Real seconds from the panel's showing to the entrance.
    /// The banner's animator. Unset, the first animator among the panel's children is taken.
    Ref<Animator> skeletonAnimation;

    static constexpr float kWindowScale = 1;      ///< A ribbon as large as a window's title.
    static constexpr float kBannerScale = 1.35f;  ///< The large banner over a result.
    static constexpr float kQuickEntranceSeconds = 0.1f;

    /// A win or a gift twinkles; a loss or an ending does not.
    enum class Mood { Cheerful, Sober };

    /// `scale` is the ribbon's against the ribbon of a window's title.
    kit::Widget Layout(std::string title, Color color, float scale = kBannerScale,
                       float delaySeconds = kQuickEntranceSeconds, Mood mood = Mood::Cheerful);

private:
    void OnEnable() override;
    Routine IEShow();
};

}  // namespace wt
