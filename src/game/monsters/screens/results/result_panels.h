#pragma once

#include "engine/engine.h"
#include "game/core/data/enemy_data_config.h"
#include "game/ui/kit/fwd.h"

namespace wt {

class EndgameRewardPanel;
class RankPointCounter;

/// After a wild battle: the caught monster, or the rewards for letting it go.
class MonsterWinPanel : public Component {
public:
    Ref<Object> catchedObj, catchFailedObj;
    Ref<ui::Text> nameTxt, levelTxt;
    Ref<ui::Image> typeIcon;
    Ref<ui::Text> atkTxt, healthTxt, speedTxt, critTxt;
    Ref<EndgameRewardPanel> foodRwd, coinRwd;
    int foodCount = 0;
    int coinCount = 0;

    kit::Widget Layout();

    /// Null when the monster was let go.
    void Show(const EnemyDataConfig* data);
    void OnClick_AddToZephdex();
    void OnClick_Continue();
    void OnClick_ClaimX3();

private:
    void OnDisable() override;
    kit::Widget CaughtLayout();
    void ShowCaught();

    EnemyDataConfig::Monster caught_;
};

/// After a trainer or a PvP opponent is beaten.
class TrainerWinPanel : public Component {
public:
    Ref<Object> rewardScreen, giftBoxPanel;  ///< The rewards, or more boxes to open in their place.
    Ref<Object> badgeImg;
    Ref<EndgameRewardPanel> foodRwd, coinRwd, ballRwd;
    /// The trainer's box, which opens on the way out or at a tap on its row, as its "Free" badge says.
    Ref<EndgameRewardPanel> giftBoxRwd, giftBoxRareRwd;
    Ref<Object> moreBoxes;  ///< Beside the trainer's box, the way to more of them.
    Ref<RankPointCounter> rankPoints;
    int foodCount = 0;
    int coinCount = 0;
    int ballCount = 0;

    kit::Widget Layout();

    /// Pays the rewards; call it once, with the panel showing.
    void Enable();
    void Init(bool isGetBadge, int id);
    void OnClick_Continue();
    void OnClick_Claimx3();
    void OnClick_GetGiftBox();
    void OnClick_CloseGiftBox();
    void OpenGiftBoxPanel();
    void BackToMainWinPanel();

private:
    kit::Widget GiftBoxLayout();
    void AwardRankPoints();
    void Leave(int boxCount);
};

class DefeatedPanel : public Component {
public:
    Ref<RankPointCounter> pvpRankPoint;
    /// Says who stands on the stage: the same cheerful monster after every defeat, in neither team.
    Ref<ui::Text> cheerTxt;
    Ref<ui::Text> adviceTxt;

    kit::Widget Layout();

    /// Takes the rank points of a PvP battle; call it once, with the panel showing.
    void Enable();
    void OnClick_Home();

private:
    void OnDisable() override;
    /// Why the battle went wrong where the elements say so, and which to bring instead; else to feed the team.
    void ShowAdvice();
};

}  // namespace wt
