/*
 * Shows a skill's picture, name and description in a dialog, and provides the button that opens
 * it. One popup serves several buttons: each keeps its own skill and species, and fills the popup
 * anew when tapped.
 */
#include "game/monsters/care/skill_popup.h"

#include "game/monsters/care/care_context.h"
#include "game/ui/kit/kit.h"

namespace wt {

using namespace kit;

Widget SkillPopup::Layout() {
    return Dialog({.title = "Skill", .onClose = [this] { OnClick_CloseSkillPopup(); }, .width = 820},
                  Stack(Rays(420), Icon({}, 240).Into(skillImage)).Size(280),
                  Label("", theme::kTextTitle).Wide().Into(nameTxt), Well(Paragraph("").Into(descriptionTxt)).Wide())
        .Hidden();
}

// The species is needed for the picture alone; name and description come from the skill.
void SkillPopup::Init(int skillId, int speciesId) {
    const SkillDataSO& skill = *AssetManager::GetSkillAsset(skillId);
    skillImage->sprite = skill.GetSkillIcon(speciesId);
    nameTxt->SetText(skill.skillName);
    descriptionTxt->SetText(skill.skillDescription);
}

void SkillPopup::OnClick_CloseSkillPopup() {
    care::Audio().PlaySoundBtnClose();
    SetActive(false);
}

Widget SkillButtonUI::Layout() {
    return Stack(Icon({}, theme::kTap).Into(image))
        .Size(theme::kTap)
        .OnClick(this, &SkillButtonUI::OnClick_OpenSkillPanel);
}

// Call this before the button can be tapped, since opening uses the popup stored here without
// checking it.
void SkillButtonUI::InitSkill(int skillId, Ref<SkillPopup> popup, int speciesId) {
    id = skillId;
    mID = speciesId;
    skillPopup = std::move(popup);
    image->sprite = AssetManager::GetSkillAsset(id)->GetSkillIcon(mID);
}

void SkillButtonUI::OnClick_OpenSkillPanel() {
    care::Audio().PlaySoundBtnClick();
    // The popup starts hidden and is switched on before it is filled, so its texts change while it
    // is already active.
    skillPopup->SetActive(true);
    skillPopup->Init(id, mID);
}

}  // namespace wt
