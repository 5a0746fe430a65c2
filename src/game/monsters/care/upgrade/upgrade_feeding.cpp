// The upgrade panel's three ways to fill the bar: one unit, all that is needed, or an ad.

#include "game/core/flow/gameplay_manager.h"
#include "game/monsters/care/care_context.h"
#include "game/monsters/care/care_rules.h"
#include "game/monsters/care/upgrade/upgrade_monster_panel.h"
#include "game/monsters/care/upgrade/upgrade_screen.h"
#include "game/monsters/effects/effect_manager.h"
#include "game/services/ads/screens/ticket_controller.h"
#include "game/services/analytics/firebase_manager.h"
#include "game/ui/audio/vibration_extension.h"
#include "game/ui/kit/kit.h"
#include "game/world/characters/npc_controller.h"

namespace wt {

using namespace care;

namespace {

constexpr float kHopSeconds = 0.5f;

/// Once the lesson's feed has landed: whom the opening sends the player to next.
std::string LeadOnLine() {
    const NpcController* next = GameplayManager::Instance()->NextLessonCharacter();
    return next ? fmt::format("Well fed! Now head back and see {}.", next->data.name) : "Well fed! Now head back out.";
}
constexpr float kDiveSeconds = 0.5f;

const Template<ui::Image>& TokenTemplate() {
    static const auto token = kit::TemplateOf<ui::Image>("Token", kit::Icon({}, 96).At(kit::Anchor::Center));
    return token;
}

UpgradeScreen& Upgrades() {
    return *Gui().upgradeScreen;
}

void ReportLevel(const UserMonsterDataRuntime& monster) {
    Analytics::LogEvent("RewardDetail_UpLevel", {{"MonsterUpgrade", fmt::format("{} {}", monster.id, monster.level)}});
}

}  // namespace

// Throws one unit at the bar. Several taps may be in the air together; the bar moves and the
// buttons return as they land, in `AfterSingleFeed`.
void UpgradeMonsterPanel::OnClick_Feedx1() {
    ReportOnce(Flags().Tutorial_upgrade_monster_feed, "Tutorial_upgrade_monster_feed",
               "Bắn khi user ấn vào feed monster lần đầu");
    Audio().PlaySoundBtnUpgrade();
    VibrationExtension::VibFeedFood();
    // Stops taps beyond what the level needs: with 5 units left and `cachedCount` at 5, another
    // tap throws nothing.
    if (Held() <= 0 || User().cachedCount >= GetRemainingResource()) return;

    const bool fills = Throw(1, *feedx1Btn, &UpgradeMonsterPanel::AfterSingleFeed);
    UpdateFeedButtons();
    if (fills) CheckFeedButtons();

    OtherDataRuntime& flags = Flags();
    // The count rises only while this lesson is on, as the earlier conditions are tested first.
    // The line that leads the player on is merely owed here, and is set once the last token has
    // landed.
    if (!flags.tutFood && flags.tutUpgrade && ++flags.tutUpgradeCount >= 1) {
        flags.tutUpgrade = false;
        leadOnOwed_ = true;
    }
    FirebaseManager::Instance()->ReportOnce(&FirstOpenEvent::theFirstFeedX1, "QRV_CP10");
    Analytics::LogEvent("RewardDetail_Upgrade");
}

// Runs when the bar has finished moving for a token, not when the token lands. `feedCount` at 0
// therefore means that nothing is in the air and the bar is at rest.
void UpgradeMonsterPanel::AfterSingleFeed(bool levelled) {
    --feedCount;
    if (levelled) {
        ReportOnce(Flags().Tutorial_upgrade_monster_level_up, "Tutorial_upgrade_monster_level_up",
                   "Bắn khi user level up monster");
        ReportLevel(*data);
    }
    ShowProgressMade(levelled);
    if (feedCount == 0) {
        Upgrades().OnWhenFeed();
        if (std::exchange(leadOnOwed_, false)) leadOn_ = LeadOnLine();
        // Feed all, tapped while these were in the air, feeds what is left now that they have landed.
        if (std::exchange(feedAllOwed_, false) && Held() >= GetRemainingResource()) {
            StartRoutine(ie_feedxN());
        } else {
            UpdateButtons();
        }
    }
    Upgrades().UpdateMonsterCards();
}

void UpgradeMonsterPanel::OnClick_Feedx10() {
    Audio().PlaySoundBtnUpgrade();
    VibrationExtension::VibFeedFoods();
    // A feed-all must finish the level. Units already thrown have left the purse but still count
    // towards it: with 10 needed, 7 held and 3 in `cachedCount` are enough.
    if (Held() + User().cachedCount < GetRemainingResource()) return;
    Analytics::LogEvent("RewardDetail_Upgrade");
    // Starting now would reckon with progress that is still in the air, so the request waits for
    // `AfterSingleFeed`.
    if (feedCount > 0) {
        feedAllOwed_ = true;
        return CheckFeedButtons();
    }
    StartRoutine(ie_feedxN());
}

Routine UpgradeMonsterPanel::ie_feedxN() {
    CheckFeedButtons();
    // The portions are fixed before the first throw, so nothing that lands later can change their
    // sum.
    const std::vector<int> portions = GetRemainingList(GetRemainingResource());
    for (const int portion : portions) {
        Throw(portion, *feedx10Btn, &UpgradeMonsterPanel::AfterPortion);
        co_await Seconds(0.1f);
    }
    // Until the bar has taken the last of it: the buttons must not come back with a level's price before it is up.
    co_await Until([this] { return feedCount == 0; });
    co_await Seconds(0.1f);
    UpdateButtons();
}

// Unlike `AfterSingleFeed` this leaves the buttons alone, because `ie_feedxN` is waiting for the
// count to reach 0 and brings them back itself.
void UpgradeMonsterPanel::AfterPortion(bool levelled) {
    --feedCount;
    if (levelled) ReportLevel(*data);
    ShowProgressMade(levelled);
    if (feedCount > 0) return;
    Upgrades().UpdateMonsterCards();
    Upgrades().OnWhenFeed();
}

// The price is paid at the throw, but the monster gains only on landing. In between, the entry in
// `feeds` is the record of what it is owed. Returns whether this amount completes the level.
bool UpgradeMonsterPanel::Throw(int amount, const ui::Button& from, AfterFeed after) {
    Upgrades().OffWhenFeed();
    ++feedCount;
    if (data->IsFoodCost()) {
        User().AddFood(-amount, kCountSeconds, "Upgrade");
    } else {
        User().AddCoin(-amount, kCountSeconds, "Upgrade");
    }

    ui::Image& picture = Pool::Spawn(TokenTemplate(), Upgrades());
    picture.sprite = CurrencyIcon();
    const Ref<Object> token = picture.Owner();
    // Brings the layout up to date, so that the token starts from where the button really is.
    ui::FlushLayout();
    token->SetPosition(CenterOf(from));
    feeds.push_back({token, amount});
    HopAside(*token, kHopSeconds).OnComplete([this, token, after] {
        // The end of the bar moves while earlier tokens land, so the dive follows it.
        const auto dive = [this, token, start = token->Position()](float t) {
            token->SetPosition(LerpUnclamped(start, feedPos->Position(), t));
        };
        Tweens::Value(token, 0.0f, 1.0f, kDiveSeconds, dive).Ease(Ease::InQuad).OnComplete([this, token, after] {
            Land(token, after);
        });
    });
    return User().MonsterCanUpdateLevel(data->uniqueID, amount);
}

void UpgradeMonsterPanel::Land(const Ref<Object>& token, AfterFeed after) {
    const auto feed = std::ranges::find(feeds, token, &Feed::token);
    // Amount first, then the erasure, which ends the iterator's life. The entry must be gone
    // before `Apply` credits the amount, or `SettleFeeds` could credit it a second time.
    const int amount = feed->amount;
    feeds.erase(feed);
    Pool::Despawn(token);
    EffectManager::Instance()->SpawnFeedEfect(feedPos->Position(), feedPos);
    Apply(amount, after);
}

void UpgradeMonsterPanel::Apply(int amount, AfterFeed after) {
    Audio().PlayProgressUpgrade();
    progressFillTweener.Kill(true);
    // Both are read before the upgrade, which may change the level. The bar then fills against the
    // old level: 7 of 10 plus 3 runs to 10 of 10 before the next level is shown.
    const int progress = data->progress + amount;
    const int need = data->MaxProgress();
    bool levelled = false;
    // The flag is captured by reference, so it has to be set before `UpgradeMonster` returns. The
    // bar's callback below runs later and takes a copy.
    User().UpgradeMonster(data->uniqueID, amount, [&levelled] { levelled = true; });
    UpdateProgress(progress, need, [this, after, levelled] { (this->*after)(levelled); });
}

void UpgradeMonsterPanel::OnClick_LevelUp() {
    Gui().ticketController->ShowRewardNewVersion([this] { GrantLevelUp(); }, "Level_up_btn", "Level up");
}

void UpgradeMonsterPanel::GrantLevelUp() {
    progressFillTweener.Kill(true);
    ResetFeedPool();
    CheckFeedButtons();
    Audio().PlayProgressUpgrade();
    VibrationExtension::VibUpgradeMonster();
    // The level has been earned but is granted when the bar is full. If the panel is hidden before
    // that, `SettleFeeds` sees this flag and grants it there.
    levelUpOwed_ = true;
    UpdateProgress(data->MaxProgress(), data->MaxProgress(), [this] {
        levelUpOwed_ = false;
        // This callback belongs to the tween in that field. The field is emptied first, so that
        // `Apply` does not kill the tween whose end is being handled.
        progressFillTweener = {};
        // No token is thrown on this path, so the call that `Throw` makes for its amount is made
        // here.
        User().MonsterCanUpdateLevel(data->uniqueID, GetRemainingResource());
        Apply(GetRemainingResource(), &UpgradeMonsterPanel::AfterGrant);
    });
}

void UpgradeMonsterPanel::AfterGrant(bool levelled) {
    // No `feedCount` to lower, since the grant never raised it.
    ShowProgressMade(levelled);
    UpdateButtons();
    Upgrades().UpdateMonsterCards();
}

void UpgradeMonsterPanel::OnDisable() {
    SettleFeeds();
    leadOn_.clear();
}

// Gives the monster at once whatever it was still owed when the panel is hidden. The bar's tween
// can be dropped, because `Apply` credits the amount before it starts the bar.
void UpgradeMonsterPanel::SettleFeeds() {
    progressFillTweener.Kill();
    for (Feed& feed : feeds) {
        Tweens::Kill(feed.token);
        // The amount is swapped for 0 while the entry stays, so settling again adds nothing, and
        // `ResetFeedPool` can still find the token to return it.
        if (feed.amount > 0) User().UpgradeMonster(data->uniqueID, std::exchange(feed.amount, 0));
    }
    if (!std::exchange(levelUpOwed_, false)) return;
    User().MonsterCanUpdateLevel(data->uniqueID, GetRemainingResource());
    User().UpgradeMonster(data->uniqueID, GetRemainingResource());
}

void UpgradeMonsterPanel::ResetFeedPool() {
    // Routines go first: a running feed-all would otherwise keep throwing, or take the count of 0
    // for its own end and bring the buttons back.
    StopAllRoutines();
    feedCount = 0;
    feedAllOwed_ = false;
    User().cachedCount = 0;
    for (const Feed& feed : feeds) {
        // The tween is killed before the token returns to the pool, or it would go on moving a
        // token that has been handed out again.
        Tweens::Kill(feed.token);
        Pool::Despawn(feed.token);
    }
    feeds.clear();
    feedx10Btn->interactable = true;
    Upgrades().OnWhenFeed();
    Upgrades().UpdateMonsterCards();
}

}  // namespace wt
