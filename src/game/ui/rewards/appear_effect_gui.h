#pragma once

#include <vector>

#include "game/ui/kit/fwd.h"

namespace wt {

/// Slides and fades groups in, one after another, each time its object is shown.
/// The groups must not be placed by a row, column or grid: wrap each in a stack there.
class AppearEffectGUI : public Component {
public:
    bool pingpong = false;   ///< They go on floating afterwards.
    float timeShow = 0.15f;  ///< Seconds between one and the next.
    std::vector<Ref<ui::Group>> components;

private:
    void Awake() override;
    void OnEnable() override;
    Routine IEAppear();

    std::vector<Ref<ui::Rect>> rects;
    std::vector<float> originPosY;
};

}  // namespace wt
