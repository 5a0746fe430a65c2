#pragma once

#include <string>

#include "game/ui/kit/fwd.h"

namespace wt {

/// The parts of the boot screen's bar.
struct ProgressBar {
    Ref<Object> image;  ///< Stretched from its left end.
    Ref<Object> icon;
    Ref<ui::Text> text;
};

/// The boot screen: shows the version, fills its bar to a fixed timetable, and lets the game's scene in.
class LoadingManager : public Component {
public:
    /// The monster that rides on the bar.
    static constexpr const char* kRunnerModel = "monsters/10-0";

    std::string sceneLoad;
    ProgressBar progressBar;
    Ref<Object> monsterRunImg;  ///< Rides on the end of the bar, and is stretched with it.
    Ref<ui::Text> mVersion;

    kit::Widget Layout();
    void StartLoadScene();

private:
    void Start() override;
    Routine IELoadScene();
    void SetProgressValue(float value);
};

}  // namespace wt
