/*
 * Lays out the catalogue: a page with the selected form on top, a meter of what has been found,
 * and the shelf of cards below. The widgets are tied to the component fields here, and the
 * screen's code fills them in later.
 */
#include "engine/ui/ui.h"
#include "game/monsters/care/care_widgets.h"
#include "game/monsters/care/dex/monster_dex_screen.h"
#include "game/monsters/care/skill_popup.h"
#include "game/ui/kit/kit.h"

namespace wt {

using namespace kit;
using namespace care;

Widget BagDexCardPanel::Layout() {
    return CardPlace().With(NumberedFace(indexTxt)).OnClick(this, &BagDexCardPanel::OnClick_Select);
}

Widget BagMonsterDexPanel::Layout() {
    // The buttons go into the list in the order of their index, which `InitSkillList` uses to pair
    // them with the species' skills.
    const auto skill = [this](int i) {
        return Make<SkillButtonUI>().Name("Skill" + std::to_string(i + 1)).Into(skillsButtonUI);
    };
    return Stack(Showcase(640, 1.25f).At(Anchor::BottomLeft, -40, -10),
                 Row(Icon({}, 84).Into(genIcon), Title("").Into(nameTxt)).Gap(16).At(Anchor::Top),
                 Panel(Label("", 36).Size(380, 330).Into(desTxt))
                     .Pad(26, 20, 26, 30)
                     .At(Anchor::TopRight, 0, -112)
                     .PopIn()
                     .Into(statsAnim),
                 Row(Each(2, skill)).Gap(36).At(Anchor::BottomRight, -72, 22).PopIn(0.1f).Into(skillAnim))
        .Height(670)
        .Wide();
}

Widget MonsterDexScreen::Layout() {
    return Page({.title = "Catalogue", .color = theme::kAd, .onBack = [this] { OnClick_Back(); }, .currencies = false},
                Make<BagMonsterDexPanel>().Into(monsterDexPanel),
                Row(Icon("book", 76), Bar(theme::kGold).Height(56).Into(found)).Gap(14).Wide(),
                CardShelf().Into(content, "Content").Into(scrollRect))
        .With(Make<SkillPopup>().Do([this](Object& popup) { monsterDexPanel->skillPopup = popup.Get<SkillPopup>(); }));
}

}  // namespace wt
