#pragma once

#include "game/ui/kit/fwd.h"

namespace wt {

/// Tells what a skill does.
class SkillPopup : public Component {
public:
    Ref<ui::Image> skillImage;
    Ref<ui::Text> nameTxt, descriptionTxt;

    kit::Widget Layout();

    void Init(int skillId, int speciesId);
    void OnClick_CloseSkillPopup();
};

/// A skill's icon, which opens its popup.
class SkillButtonUI : public Component {
public:
    Ref<ui::Image> image;

    kit::Widget Layout();

    void InitSkill(int skillId, Ref<SkillPopup> popup, int speciesId);
    void OnClick_OpenSkillPanel();

private:
    int id = 0;
    int mID = 0;  // The species, whose element colours the icon.
    Ref<SkillPopup> skillPopup;
};

}  // namespace wt
