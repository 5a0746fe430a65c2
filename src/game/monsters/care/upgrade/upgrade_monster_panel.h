#pragma once

#include <string_view>
#include <vector>

#include "game/ui/kit/fwd.h"

namespace wt {

class SkillButtonUI;
class SkillPopup;
struct UserMonsterDataRuntime;

/// The selected monster of the upgrade screen: its stats and skills, and the feeding that levels and evolves it.
/// Feed is paid at the tap and reaches the record when its token lands on the bar.
class UpgradeMonsterPanel : public Component {
public:
    Ref<ui::Text> nameTxt, levelTxt, evoTxt;
    Ref<ui::Image> genIcon;
    std::vector<Ref<Object>> levelIcons;
    std::vector<Ref<ui::Text>> statTxts, statAddTxts;  ///< Attack, health, speed, crit.
    Ref<Object> statAnimator, levelUpEffect;
    std::vector<Ref<SkillButtonUI>> skillButtonUI;
    std::vector<Ref<ui::Image>> lockSkillImg;
    Ref<SkillPopup> skillPopup;
    Ref<Object> followToggle, fragmentationButton;

    Ref<kit::Meter> progressBar;
    Ref<Object> feedPos;  ///< Rides on the end of the bar's fill.
    Ref<ui::Button> feedx1Btn, feedx10Btn, levelUpBtn, evoBtn;
    Ref<ui::Text> feedx1Txt, feedx10Txt, evoCostText;
    /// Says in words what the buttons ask for, where their prices alone leave it open, or where the feeding lesson
    /// sends the player once it is done.
    Ref<ui::Text> troughNote;

    kit::Widget Layout();

    void Init(UserMonsterDataRuntime& monster);
    void HideCurrentMonster();
    void ShowCurrentMonster();
    void CheckFollowButton();
    /// The last monster cannot be released.
    void CheckFragmentationButton();
    /// Plays the evolution show without paying or changing the record. No button leads to it.
    void TestEvolve() { ShowEvolution(); }

    void OnClick_Feedx1();
    /// Feeds all that the level still needs.
    void OnClick_Feedx10();
    /// Fills the bar for an ad.
    void OnClick_LevelUp();
    void OnClick_Evolute();
    /// Taps on a feed or evolve button that is off say what is missing.
    void OnRefused_Feed();
    void OnRefused_Evolve();
    void OnClick_Follow();
    void OnClick_Fragmentation();

private:
    static constexpr float kBarWidth = 760;

    /// What follows when the bar has taken a portion in; told whether that gave a level.
    using AfterFeed = void (UpgradeMonsterPanel::*)(bool levelled);

    struct Feed {
        Ref<Object> token;
        int amount = 0;  ///< Paid for, and not yet in the record.
    };

    kit::Widget Portrait();
    kit::Widget Trough();
    void OnDisable() override;

    // What is shown: upgrade_monster_panel.cpp
    void UpdateStats(bool levelled);
    /// Counts the bonus of the last level down beside each stat.
    void StatAddedEffect(const std::array<int, 4>& before, const std::array<int, 4>& now);
    void UpdateTargetEvoLevel();
    void UpdateProgress();
    void UpdateProgress(int progress, int need, Action done);
    void SetFill(float ratio);
    void UpdateButtons();
    void UpdateFeedButtons();
    /// Where the feeding lesson sends the player; else a full bar that evolves now, with what that costs, or a level
    /// fed with coins rather than apples.
    void UpdateNote();
    /// Keeps the feed buttons away while paid feed is still in the air.
    void CheckFeedButtons();
    void UpdateSkills();
    void ShowProgressMade(bool levelled);
    void ShowLevelUp();
    void ShowEvolution();
    int GetRemainingResource() const;
    int Held() const;
    const char* CurrencyIcon() const;

    // Feeding: upgrade_feeding.cpp
    Routine ie_feedxN();
    /// True when the feed in the air will now fill the bar.
    bool Throw(int amount, const ui::Button& from, AfterFeed after);
    void Land(const Ref<Object>& token, AfterFeed after);
    void Apply(int amount, AfterFeed after);
    void AfterSingleFeed(bool levelled);
    void AfterPortion(bool levelled);
    void GrantLevelUp();
    void AfterGrant(bool levelled);
    /// Puts into the record, at once and without any show, all that is paid for and still on its way.
    void SettleFeeds();
    void ResetFeedPool();

    UserMonsterDataRuntime* data = nullptr;
    int feedCount = 0;  // Tokens thrown whose after-feed step is still to come.
    std::vector<Feed> feeds;
    bool levelUpOwed_ = false;      // The ad was watched and the bar is still filling.
    bool feedAllOwed_ = false;      // Feed all was tapped while single feeds were still in the air.
    std::string_view feedAllAsks_;  // The currency that Feed all last asked for.
    bool leadOnOwed_ = false;       // The feeding lesson's one feed is in the air; once it lands, the lesson leads on.
    std::string leadOn_;            // Where the lesson sends the player, until they leave the screen.
    Tween progressFillTweener;
};

}  // namespace wt
