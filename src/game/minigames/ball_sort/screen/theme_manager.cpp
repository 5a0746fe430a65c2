/*
 * Keeps which themes the player owns and has chosen in Prefs, and mirrors that in the panel's
 * thumbs, the board and the screen's background. A theme's id links it all: it completes the
 * unlock key, is the value saved as the choice and is what thumbs are matched by. Purchases and
 * gifts both pass through award(), which builds a loose thumb for the claim window and records the
 * unlock. The grids are filled once in Start, and later changes only switch covers on the thumbs
 * already there.
 */
#include "game/minigames/ball_sort/screen/theme_manager.h"

#include <algorithm>

#include "engine/io/storage/prefs.h"
#include "engine/ui/ui.h"
#include "game/minigames/ball_sort/board/board_manager.h"
#include "game/minigames/ball_sort/screen/ui_controller.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/kit/kit.h"

namespace wt::ballsort {
namespace {

struct KindFacts {
    const char* name;
    const char* chosenKey;
    const char* unlockedKeyPrefix;
    int price;  ///< 0: not for sale.
};

const KindFacts& FactsOf(ThemeKind kind) {
    // The rows must stay in the order of ThemeKind, whose number is the index: Background is 2 and
    // reads the "BG_" row.
    static constexpr KindFacts kFacts[] = {{"BALL", "currentBall", "Ball_", ThemeManager::BALL_PRICE},
                                           {"TUBE", "currentTube", "Tube_", 0},
                                           {"BACKGROUND", "currentBG", "BG_", ThemeManager::BG_PRICE}};
    return kFacts[static_cast<int>(kind)];
}

constexpr std::array kKinds = {ThemeKind::Ball, ThemeKind::Tube, ThemeKind::Background};

template <class Theme>
std::vector<std::string> IdsOf(const std::vector<Theme>& themes) {
    std::vector<std::string> ids;
    ids.reserve(themes.size());
    for (const Theme& theme : themes) ids.push_back(theme.id);
    return ids;
}

}  // namespace

std::string NameOf(ThemeKind kind) {
    return FactsOf(kind).name;
}

// The window is as tall as a short screen allows, so its ribbon lies on the page's title, which would peek out round
// it as cut letters and tails: the title gives way while the window shows.
void ThemeManager::OnEnable() {
    showPageTitle(false);
    updateGold();
    // Selecting the remembered tab again refreshes the buy button and the hint, since a gift may
    // have unlocked a tube while the panel was hidden.
    clickTab(tab_);
}

void ThemeManager::OnDisable() {
    showPageTitle(true);
}

void ThemeManager::showPageTitle(bool shown) {
    if (screen && screen->levelRibbon) screen->levelRibbon->GetOrAdd<ui::Group>().alpha = shown ? 1 : 0;
}

void ThemeManager::Start() {
    for (const ThemeKind kind : kKinds) loadList(kind);
}

std::vector<std::string> ThemeManager::ids(ThemeKind kind) const {
    if (kind == ThemeKind::Ball) return IdsOf(listBalls);
    return kind == ThemeKind::Tube ? IdsOf(listTubes) : IdsOf(listBGs);
}

// Looks the saved id up afresh on each call, so a choice takes effect as soon as it is in Prefs.
// Each list must hold a theme with kDefaultId: without one the fallback yields the list's size,
// which is no valid index.
int ThemeManager::chosenIndex(ThemeKind kind) const {
    const std::vector<std::string> all = ids(kind);
    auto found = std::ranges::find(all, Prefs::GetString(FactsOf(kind).chosenKey));
    if (found == all.end()) found = std::ranges::find(all, kDefaultId);
    return static_cast<int>(found - all.begin());
}

// The result is in list order. With ids DF, A, B and only A bought, it is {2}, as the default is
// never locked.
std::vector<int> ThemeManager::lockedIndices(ThemeKind kind) const {
    std::vector<int> locked;
    for (int index = 0; const std::string& id : ids(kind)) {
        if (!isUnlocked(kind, id)) locked.push_back(index);
        ++index;
    }
    return locked;
}

bool ThemeManager::isUnlocked(ThemeKind kind, const std::string& id) {
    return id == kDefaultId || Prefs::GetInt(FactsOf(kind).unlockedKeyPrefix + id) == 1;
}

// If the grid is not filled yet, the loop finds no thumbs, and loadList() picks the saved flag up
// later.
void ThemeManager::doUnlock(ThemeKind kind, const std::string& id) {
    Prefs::SetInt(FactsOf(kind).unlockedKeyPrefix + id, 1);
    Prefs::Save();
    for (const auto& thumb : grid(kind).thumbs) {
        if (thumb->id == id) thumb->doLock(false);
    }
}

void ThemeManager::choose(ThemeKind kind, const std::string& id) {
    Log::Debug("Choose {} {}", NameOf(kind), id);
    // An unknown id leaves before anything is written, so the earlier choice stands.
    if (std::ranges::count(ids(kind), id) == 0) return;
    // This must come before the switch below, whose getters read the choice back from Prefs.
    Prefs::SetString(FactsOf(kind).chosenKey, id);
    Prefs::Save();
    for (const auto& thumb : grid(kind).thumbs) thumb->doChoose(thumb->id == id);
    switch (kind) {
        case ThemeKind::Ball: return screen->board->setBallTheme(getCurrentBallImage());
        case ThemeKind::Tube: return screen->board->setTubeTheme(getCurrentTubeImage());
        case ThemeKind::Background: return screen->setBackground(getCurrentBGImage().sprite);
    }
}

Ref<Thumb> ThemeManager::getReward() {
    const std::vector<int> locked = lockedIndices(ThemeKind::Tube);
    if (locked.empty()) return nullptr;
    // Gifts follow the list's order, while clickBuy() draws at random.
    return award(ThemeKind::Tube, locked.front());
}

// The new thumb hangs under the panel until showClaim() moves it. It never joins the grid's
// thumbs, and its button is off because no click handler is connected to it. The grid's own thumb
// of the same id is unlocked through doUnlock().
Thumb& ThemeManager::award(ThemeKind kind, int index) {
    Thumb& thumb = makeThumb(kind, index, Owner());
    thumb.doChoose(true);
    thumb.button->SetEnabled(false);
    doUnlock(kind, thumb.id);
    return thumb;
}

Thumb& ThemeManager::makeThumb(ThemeKind kind, int index, Object& parent) const {
    const std::string id = ids(kind).at(index);
    auto& thumb = kit::Make<Thumb>(pictureOf(kind, index)).Name(id).BuildIn(parent).Get<Thumb>();
    thumb.kind = kind;
    thumb.id = id;
    return thumb;
}

// Appends to the grid, so it may run only once for each kind; a second run would double the
// thumbs.
void ThemeManager::loadList(ThemeKind kind) {
    for (int index = 0; index < std::ssize(ids(kind)); ++index) {
        Thumb& thumb = makeThumb(kind, index, *grid(kind).content);
        thumb.doLock(!isUnlocked(kind, thumb.id));
        thumb.doChoose(index == chosenIndex(kind));
        thumb.button->onClick.Connect(this, [this, kind, id = thumb.id] {
            AudioManager::Instance()->PlaySoundBtnSelect();
            choose(kind, id);
        });
        grid(kind).thumbs.emplace_back(thumb);
    }
}

void ThemeManager::clickTab(ThemeKind kind) {
    tab_ = kind;
    tabs_->Select(static_cast<int>(kind));
    tabName_->SetText(NameOf(kind));
    for (const ThemeKind other : kKinds) grid(other).view->SetActive(other == kind);

    const bool ownsAll = lockedIndices(kind).empty();
    const bool forSale = FactsOf(kind).price > 0 && !ownsAll;
    canBuy->SetActive(forSale);
    nonBuy->SetActive(!forSale);
    buyPrice->SetText(std::to_string(FactsOf(kind).price));
    hint_->SetText(ownsAll ? "You own everything here." : "Solve a level and open its gift to win a new tube!");
}

// The locked list holds indices into the theme list, so the random draw picks a position in it and
// not a theme directly. With {1, 4, 7} locked, the draw gives 1 or 4.
void ThemeManager::clickBuy() {
    const int price = FactsOf(tab_).price;
    const std::vector<int> locked = lockedIndices(tab_);
    if (price == 0 || UIController::getGold() < price || locked.empty()) return;
    // The last of the list is kept until it is the only one left.
    screen->showClaim(award(tab_, locked[Random::Range(0, static_cast<int>(locked.size()) - 1)]));
    UIController::minusGold(price);
    updateGold();
    // If that was the last locked theme, this swaps the buy button for the hint.
    clickTab(tab_);
}

void ThemeManager::updateGold() {
    gold_->SetText(std::to_string(UIController::getGold()));
}

}  // namespace wt::ballsort
