#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/world/maps/layout/layout_enums.h"
#include "playtest/driver.h"

namespace wt {
class ShopItemUI;
}

namespace wt::playtest {

/// The ring of that kind nearest to the player, if the shown map or room has one.
std::optional<Vec2> NearestArea(SpecialAreaType kind);

/// Plays the story as a patient newcomer does: it follows every pointer, takes what is offered, and spends the coins
/// that it earns on line-up slots, food and what the story asks for, and diamonds on a slot when a foe fields more
/// than it can. It never watches an ad or spends money.
class Traveller {
public:
    /// How one battle went.
    struct Bout {
        std::string opponent;
        bool won = false;
        float healthLeft = 0;  ///< Of the winner's line-up, 0..1: how close it was.
    };

    explicit Traveller(Driver& game) : game_(game) {}

    /// Deals with whatever is going on (a battle, a speech, a lesson, a popup) until the player is free to walk.
    void Settle();
    /// Walks to a point, whoever stops the player on the way.
    void WalkTo(Vec2 point);
    /// Battles a character until it is beaten, feeding the team before each try, and training it on the wild ones
    /// at hand after every few defeats.
    void Beat(int id);
    /// Beats a fighter; walks up to a gatekeeper or a talker and hears it out.
    void DealWith(int id);
    /// Battles a wild monster, each time it comes back, until it is caught.
    void Catch(int id);
    /// Battles these wild monsters in turn, sparing the balls for those of an element, until one of it is caught.
    void CatchOfElement(std::initializer_list<int> wildIds, int element);
    /// Battles these wild monsters in turn until the strongest three have reached a level.
    void Train(std::initializer_list<int> wildIds, int level);
    /// Spends the food and the coins on the strongest of the line-up's size, and evolves those that are ready.
    void FeedTeam();
    /// At the city's shop, turns the coins that are not kept into food, as a player does before a big fight.
    void StockUp();
    /// Raises the team for a coming gym of this element, as a player does who has heard what it fields: the food goes
    /// to those that fare best against it, not merely to the highest levels.
    void RaiseFor(std::optional<int> element) { rival_ = element; }
    /// Keeps this many coins from the food, for something that the player saves them for.
    void SaveCoins(int coins) { savings_ = coins; }
    void PickApples();
    /// Walks onto the ring of a door or a road, and taps the button that comes up.
    void Use(std::string_view button, Vec2 ring);
    /// Walks out of the room by its door.
    void LeaveRoom();
    /// In a shop, asks the keeper at that spot for the shelves and buys an offer (an item's id) a number of times.
    void Buy(Vec2 keeper, int item, int count);
    /// Claims every trophy whose step is reached, as the menu's dot asks.
    void ClaimTrophies();
    /// Claims the day's gift, when the menu's dot shows that it is due.
    void ClaimDaily();
    /// Opens the bag and hatches each egg in it.
    void HatchEggs();

    const std::vector<Bout>& Bouts() const { return bouts_; }

private:
    /// For the dearest line-up slot.
    static constexpr int kSlotCoins = 400;

    bool IsFree() const;
    void Meet(int id);
    bool FollowPointer();
    void TrainOn(std::span<const int> wildIds, int level);
    /// Waits until that wild one is back (or another strikes), and meets it.
    void MeetOnReturn(int id);
    /// As a player does who keeps losing and whom food alone no longer helps: a few levels on the wild ones at hand.
    void TrainNearby(Vec2 comeBackTo);
    /// Stocks up when the coins buy a good few portions.
    void StockUpWhenRich();
    /// Steps out of the room, if the player is in one, runs the errand, and comes back to that point.
    void RunErrand(Vec2 comeBackTo, const std::function<void()>& errand);
    /// Asks the keeper at that spot for the shelves, shops, and leaves them.
    void Shop(Vec2 keeper, const std::function<void()>& shopping);
    /// The strongest (against the gym ahead, when known), as many as the line-up holds: those that the food goes to.
    std::vector<int> FedOnes() const;
    /// The level that the third of those has reached: how far training has come.
    int TeamLevel() const;
    /// What is not spent on food: the savings, a slot, and the next level paid in coins of each one fed.
    int CoinsKept() const;
    /// Of the food on the shelves, the largest pack that the coins not kept pay for; null when there is none.
    const ShopItemUI* BiggestFoodPack() const;
    void BuyFrom(const ShopItemUI& card);
    /// Pushes the list that holds a button until it can be tapped.
    void ScrollTo(Object& button);
    /// Taps a menu button; false when it is not there, or its screen did not come up.
    bool Open(std::string_view button, std::string_view screen);
    /// Opens the slots that it can pay for, and puts the highest levels into them.
    void PickStrongest();
    void FightBattle();
    /// False when there is nothing more to spend on this monster.
    bool FeedOnce(int uniqueID);
    /// Drags the upgrade grid until the monster's card can be tapped.
    void ReachUpgradeCard(int uniqueID);

    Driver& game_;
    std::vector<Bout> bouts_;
    std::function<bool(int)> worthABall_;
    int savings_ = 0;
    std::optional<int> rival_;
    int defeats_ = 0;
    bool caught_ = false;
};

}  // namespace wt::playtest
