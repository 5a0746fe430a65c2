#pragma once

#include <map>

#include "engine/render/pictures/sprite.h"
#include "engine/render/pictures/texture.h"
#include "game/core/util/singleton.h"
#include "game/events/board/board_rules.h"
#include "game/ui/kit/fwd.h"

namespace wt {
class CollectRewardPopup;
class TicketController;
}  // namespace wt

namespace wt::board {

class MonopolyDiceOfferPanel;
class MonopolyMainScreen;
class MonopolyMissionPanel;
class MonopolySelectCardPanel;
class MonopolyShopPanel;
class RewardBlock;

Sprite IconOf(RwdType type);
/// For an ad's or a purchase's callback, which may come after the event was left.
Action WhileAlive(const Ref<Component>& owner, Action action);
/// Scales the object from nothing to its full size, with an overshoot.
Tween SpringIn(ObjectArg object, float seconds, float delaySeconds = 0);

/// The amount that floats over the avatar for a moment.
class MonopolyRwd : public Component {
public:
    Ref<ui::Text> valueTxt;
    Vec3 offset{0, 150, 0};

    kit::Widget Layout(RwdType type);
    void Init(int value);

private:
    void OnEnable() override;
};

/// The root of the event's interface: it switches between the screens, and flies rewards into their counters.
class MonopolyGUI : public SceneSingleton<MonopolyGUI> {
public:
    Ref<MonopolyMainScreen> mainScreen;
    Ref<MonopolySelectCardPanel> selectCardPanel;
    Ref<MonopolyShopPanel> shopPanel;
    Ref<MonopolyMissionPanel> missionPanel;
    Ref<MonopolyDiceOfferPanel> diceOfferPanel;
    Ref<TicketController> ticketController;
    Ref<CollectRewardPopup> collectionPopup;
    Ref<Object> coinPivot, itemPivot, dicePivot;
    Ref<MonopolyRwd> coinRwd, itemRwd, diceRwd;
    Ref<ui::Text> textNotify;

    /// `diceView` is what the dice camera draws into.
    static void Build(Object& sceneRoot, const TexturePtr& diceView);

    void ShowMainScreen();
    void HideMainScreen();
    void ShowSelectCardPanel();
    void HideSelectCardPanel();
    void ShowShopPanel();
    void HideShopPanel();
    void ShowMission();
    void HideMission();

    void OnClick_ShowShop();
    void OnClick_HideShop();
    void OnClick_ShowMission();
    void OnClick_HideMission();
    void OnClick_ShowDiceOfferPanel();
    void OnClick_CloseDiceOfferPanel();
    void ShowNotifyText(const std::string& message);

    /// Pays the landing square, or deals its cards. `callback` runs without waiting for a card to be picked.
    void ShowRewardPopup(RewardBlock& block, const Action& callback);
    void ShowRwdPopup(RwdType type, int value);
    void HideRwdPopup();
    /// Bursts icons from `spawnPos`, or else from the avatar. The reward is added when the first reaches its counter.
    void CollectRwd(Reward reward, Ref<Object> spawnPos = nullptr);
    void AddRwd(Reward reward);
    /// Adds every reward that is still in the air, and the milestones that those reach.
    void AddPendingRewards();

private:
    void OnCreatedSingleton() override;
    void OnFocusChanged(bool focused) override;

    kit::Widget Screens(const TexturePtr& diceView);
    Routine CollectRwd_ie(int flight, Reward reward, Ref<Object> spawnPos);
    void FlyIcon(int flight, RwdType type, Vec3 start, bool scatter);
    void AddPending(int flight);

    Ref<Object> flights_;
    Ref<Object> notice_;
    std::map<int, Reward> pending_;  ///< By flight.
    int nextFlight_ = 0;
};

}  // namespace wt::board
