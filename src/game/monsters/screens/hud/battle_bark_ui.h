#pragma once

#include "engine/engine.h"
#include "game/ui/kit/fwd.h"

namespace wt {

class WordWriting;

/// The line that tells what has just happened in a turn battle.
class BattleBarkUI : public Component {
public:
    Ref<Object> panel;
    Ref<WordWriting> wordWriting;

    kit::Widget Layout();

    /// Types a line of the dialogue table, with up to three names in its placeholders.
    void Show(std::string_view key, const std::vector<std::string>& names);

private:
    void OnEnable() override { panel->SetActive(false); }
    Routine IEShrinkAway();
};

}  // namespace wt
