/*
 * Plays the story as a player would: walks, fights, shops, feeds the team and trains until a
 * character is beaten or a monster caught. Nearly every action ends in Settle, which plays
 * whatever comes up, battles and runs included, until the player has been free for a while.
 * FightBattle, called from there, leaves its outcome in defeats_, caught_ and bouts_, and the
 * callers read these or the game's own data to decide whether to try again. Loops over tries or
 * rounds are capped and throw a Failure, so that a stuck game ends the play.
 */
#include "playtest/plays/story/traveller.h"

#include <ranges>

#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/system/inspect.h"
#include "game/core/data/data_manager.h"
#include "game/core/data/tables/config_tables.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/monsters/care/upgrade/upgrade_screen.h"
#include "game/monsters/screens/battle_screen.h"
#include "game/monsters/screens/cards/monster_card_pickup.h"
#include "game/monsters/screens/pickup/pickup_panel.h"
#include "game/shop/item_shop/shop_screen.h"
#include "game/ui/gui_manager.h"
#include "game/ui/kit/controls.h"
#include "game/world/areas/special_area.h"
#include "game/world/characters/npc_monsters.h"
#include "game/world/characters/people/npc_people.h"
#include "game/world/pickups/food.h"
#include "game/world/player/player_controller.h"
#include "playtest/path_finder.h"
#include "playtest/plays/modes/battle.h"
#include "playtest/plays/story/guide.h"
#include "playtest/plays/story/road.h"
#include "playtest/plays/story/story.h"

namespace wt::playtest {
namespace {

using State = GameplayManager::GameState;
using PaymentType = ShopItemDataSO::PaymentType;

// Six calm glances make 1.5 seconds, and 600 glances at least 150 seconds of waiting before Settle
// gives up. The length of a battle or a run does not count, as each is played within one glance.
constexpr float kGlanceSeconds = 0.25f;
constexpr int kCalmGlances = 6;  // Free for this long, nothing more is coming.
constexpr int kMostGlances = 600;
constexpr int kMostTries = 8;
constexpr int kMostRounds = 60;
constexpr float kReturnSeconds = 300;
constexpr float kLegendReturnSeconds = 900;
constexpr float kWarningSeconds = 3;
constexpr float kArmsLength = 0.7f;
constexpr int kTeamSize = 3;
constexpr int kTriesBeforeTraining = 2;
constexpr int kTrainingLevels = 3;

constexpr const char* kWaysOn[] = {
    "AdCard/Continue",   "AdCard/Close",          "TutUI/Hole/TapArea", "CollectRewardPopup/Continue",
    "GiftBoxPanel/Open", "GiftBoxPanel/Continue", "TapToContinue",      "Continue"};
constexpr const char* kWaysOut[] = {"Claim", "Close", "Back", "Next"};
constexpr const char* kNoOffer = "UserOfferScreen/Close";
constexpr const char* kEggLesson[] = {"Next", "Hatch", "Item147", "Items", "Bag"};
// Coins on food: less is not worth the walk to the shop, or between fights not worth the break.
constexpr int kLeastSpend = 300;
constexpr int kRichSpend = 1000;
// The spot before the keeper in each city's shop.
constexpr Vec2 kShopKeeper = {0, 0.5f};

UserDataRuntime& User() {
    return DataManager::InstanceUserData();
}

Vec2 Ground(const Object& object) {
    return {object.Position().x, object.Position().z};
}

Vec2 PlayerPoint() {
    return Ground(GameplayManager::Instance()->player->Owner());
}

// People carry a flag for having been fought; for any other character one win is enough.
bool IsBeaten(int id) {
    const NpcController& character = Character(id);
    return dynamic_cast<const NpcPerson*>(&character) ? character.FIGHTED() : character.WinCount() > 0;
}

/// The plain wild ones that the player can walk to, nearest first; none in a room.
std::vector<int> NearbyWildOnes() {
    const Object& player = GameplayManager::Instance()->player->Owner();
    std::vector<std::pair<float, int>> found;
    for (const NpcMonster* wild : Scenes::FindAll<NpcMonster>()) {
        const Vec2 feet = Ground(wild->character->Owner());
        // Left out are the hard ones, those whose trigger is off at the moment, and those with no
        // path from where the player stands.
        if (wild->data.hard_mode > 0 || !wild->trigger->IsActive() || FindPath(player, feet).empty()) continue;
        found.emplace_back(glm::distance(feet, PlayerPoint()), wild->id);
    }
    std::ranges::sort(found);
    std::vector<int> ids;
    for (const auto& [distance, id] : found | std::views::take(kTeamSize)) ids.push_back(id);
    return ids;
}

/// In the stretch of way that a character watches, or else in front of it.
Vec2 MeetingPoint(NpcController& character) {
    // Without an active trigger box the point lies 0.7 short of the character, on the player's
    // side: for a character at (0, 0) and a player at (0, 5) it is (0, 0.7).
    const auto* person = dynamic_cast<const NpcPerson*>(&character);
    const bool watches = person && person->triggerBox && person->triggerBox->Owner().IsActiveInHierarchy();
    if (!watches) {
        const Vec2 feet = Ground(character.character->Owner());
        return feet + Normalized(PlayerPoint() - feet) * kArmsLength;
    }
    const Vec3 middle = person->triggerBox->WorldBounds().Center();
    return {middle.x, middle.z};
}

}  // namespace

std::optional<Vec2> NearestArea(SpecialAreaType kind) {
    std::optional<Vec2> nearest;
    for (const SpecialArea* area : Scenes::FindAll<SpecialArea>()) {
        const Vec2 ring = Ground(area->Owner());
        if (area->kind != kind) continue;
        if (!nearest || glm::distance(ring, PlayerPoint()) < glm::distance(*nearest, PlayerPoint())) nearest = ring;
    }
    return nearest;
}

bool Traveller::IsFree() const {
    const GameplayManager& manager = *GameplayManager::Instance();
    return game_.Sees("MainPanel") && game_.CanTap("Joystick") && !Speaking() && !game_.Sees("TutUI") &&
           manager.worldSpeed > 0 && manager.player->_bonusSpeed > 0;
}

// Taps one button at most, since any_of stops at the first tap that lands; the order of the lists
// is therefore their priority. The egg buttons count only during steps 1 to 3 of that lesson, and
// "Bag" comes last so that it is tapped only when nothing further along is ready.
bool Traveller::FollowPointer() {
    const auto tap = [this](const char* target) { return game_.TapIfReady(target); };
    const int eggStep = DataManager::InstanceOtherDataRuntime().tutEgg;
    return std::ranges::any_of(kWaysOn, tap) || (eggStep > 0 && eggStep < 4 && std::ranges::any_of(kEggLesson, tap));
}

// Works in two passes: first it opens slots that can be paid for, then it fills every open slot
// with the best monster left in the grid, judged by Prospect against the elements of the foes.
void Traveller::PickStrongest() {
    const PickupPanel& panel = *BattleState::Screen().pickupPanel;
    const auto tap = [this](Object& card) {
        game_.Tap(card);
        game_.Wait(0.5f);
    };
    // Coins open a slot whenever they can; the diamonds that the game pays only when the foe fields more.
    using Cost = MonsterCardPickup::CostType;
    const auto foeCount = std::ranges::count_if(BattleState::Current().enemyDatas.monsters,
                                                [](const auto& foe) { return foe.monster_id >= 0; });
    for (const auto& slot : panel.playerCards) {
        // Counted afresh for each slot, because a purchase in this loop changes it. Against three
        // foes with two slots open, diamonds may buy a third; after that 3 > 3 is false and no
        // more are spent.
        const auto open =
            std::ranges::count_if(panel.playerCards, [](const auto& card) { return card->IsCardUnlocked(); });
        const bool forCoins = slot->costType == Cost::Gold && User().coin >= slot->curGoldCost;
        const bool forDiamonds =
            slot->costType == Cost::Diamond && User().diamond >= slot->curDiamondCost && foeCount > open;
        if (!slot->buyBtn->IsActive() || !(forCoins || forDiamonds)) continue;
        game_.Tap(*slot->buyBtn);
        game_.TapWhenReady(forCoins ? "PayCoins" : "PayDiamonds");
        game_.Wait(0.5f);
    }
    const std::vector<int> foes = FoeElements(false);
    const auto strength = [&](int place) {
        const UserMonsterDataRuntime* monster = panel.MonsterAt(place);
        return monster ? Prospect(monster->id, monster->level, foes) : -1.0f;
    };
    // A monster sent back goes first in the grid, so the best place is looked for afresh.
    const auto best = [&] {
        return std::ranges::max(std::views::iota(0, std::ssize(panel.monsterCards)), {}, strength);
    };
    for (const auto& slot : panel.playerCards) {
        // An empty slot counts as -1, the same as a place without a monster, so it is left empty
        // when the grid has nothing to offer. A filled slot changes hands only for a strictly
        // better monster, which avoids pointless swaps between equals.
        const float held = slot->CanFill() ? -1.0f : Prospect(slot->id, slot->level, foes);
        if (!slot->IsCardUnlocked() || strength(best()) <= held) continue;
        if (!slot->CanFill()) tap(slot->Owner());
        tap(game_.DragIntoReach(*panel.cardList, best()));
    }
}

void Traveller::FightBattle() {
    game_.Until([this] { return game_.Sees("PickupPanel") || game_.Sees("PickupMonsterInTowerPanel"); }, "the line-up");
    game_.Wait(1);
    if (game_.Sees("PickupPanel") && !DataManager::InstanceOtherDataRuntime().tutCatch) PickStrongest();
    const BattleResult result = Fight(game_, worthABall_);
    // Noted before the battle is left, while the current battle state is still the one just
    // fought.
    bouts_.push_back({BattleState::Current().enemyDatas.name, result != BattleResult::Defeated, HealthLeft(result)});
    // Adds one for a defeat and nothing otherwise. WalkTo compares this count before and after a
    // walk to learn whether a battle on the way was lost.
    defeats_ += result == BattleResult::Defeated;
    caught_ = result == BattleResult::Caught;
    LeaveBattle(game_);
}

// Hands back control only after six free glances in a row; a single busy one starts the count
// again. This is what lets callers walk or tap right after it without meeting a late popup.
void Traveller::Settle() {
    int calm = 0;
    int idle = 0;
    for (int glance = 0; calm < kCalmGlances; ++glance) {
        if (glance == kMostGlances)
            throw Failure("the player is stuck at " + game_.DescribeUi() + game_.DescribeState());
        game_.Wait(kGlanceSeconds);
        const State state = GameplayManager::Instance()->state;
        if (state == State::Battle && game_.Sees("BattleScreen")) FightBattle();
        if (state == State::Running) RunRoad(game_);
        calm = IsFree() ? calm + 1 : 0;
        // Idle glances are those where the player is neither free nor helped on by a tap. From the
        // seventh in a row, the buttons that leave a screen are tried too; they are held back so
        // long because they could close something that was about to go on by itself.
        idle = calm > 0 || FollowPointer() ? 0 : idle + 1;
        if (idle > kCalmGlances) {
            std::ranges::any_of(kWaysOut, [this](const char* target) { return game_.TapIfReady(target); });
        }
    }
}

// A walk can be cut short by a battle or a popup, so each try is settled and then walked again
// from wherever the player ended up. Feeding after a defeat keeps the next try from meeting the
// same foe with the same team, if there is food or coin for it.
void Traveller::WalkTo(Vec2 point) {
    for (int tries = 0; tries < kMostTries; ++tries) {
        const int defeatsBefore = defeats_;
        const bool arrived = game_.GoTo(point);
        Settle();
        if (arrived) return;
        if (defeats_ > defeatsBefore) FeedTeam();
    }
    throw Failure(fmt::format("something bars the way to {} {}", point.x, point.y));
}

void Traveller::Meet(int id) {
    game_.GoTo(MeetingPoint(Character(id)));
    // Running out of time here is no failure: Meet does not say whether anything happened. Callers
    // check for themselves, through IsBeaten, caught_ or a count.
    game_.TryUntil([this] { return !IsFree(); }, kWarningSeconds);
    Settle();
}

void Traveller::Train(std::initializer_list<int> wildIds, int level) {
    TrainOn({wildIds.begin(), wildIds.end()}, level);
}

void Traveller::TrainOn(std::span<const int> wildIds, int level) {
    // The level is looked at only between rounds, so a round that has begun meets all the given
    // wild ones, even if the first of them already brings the team far enough.
    for (int round = 0; TeamLevel() < level; ++round) {
        if (round == kMostRounds) throw Failure(fmt::format("training does not reach level {}", level));
        for (const int id : wildIds) MeetOnReturn(id);
        StockUpWhenRich();
        FeedTeam();
    }
}

void Traveller::MeetOnReturn(int id) {
    // Another wild one may strike meanwhile, and the world's characters are hidden while it is fought.
    const auto back = [id] {
        // The battle is asked about first because Character throws when it finds no such
        // character.
        return GameplayManager::Instance()->state == State::Battle || Character(id).trigger->IsActive();
    };
    game_.Until(back, "the wild one's return", kReturnSeconds);
    Settle();
    Meet(id);
}

void Traveller::CatchOfElement(std::initializer_list<int> wildIds, int element) {
    const auto owned = [element] {
        int count = 0;
        for (const auto& monster : User().unlockedMonsters)
            count += ConfigTables::GetMonsterType(monster.id) == element;
        return count;
    };
    // Success is one more owned monster of the element than at the start, so a catch from a chance
    // battle on the way counts as well.
    const int before = owned();
    worthABall_ = [element](int id) { return ConfigTables::GetMonsterType(id) == element; };
    for (int round = 0; owned() == before; ++round) {
        if (round == kMostRounds) throw Failure(fmt::format("no wild one of element {} is caught", element));
        for (const int id : wildIds) MeetOnReturn(id);
    }
    // Emptied again, or later battles would go on throwing balls at this element.
    worthABall_ = {};
}

void Traveller::Catch(int id) {
    // Cleared first, since a catch from an earlier battle would otherwise end the loop before it
    // began.
    caught_ = false;
    for (int tries = 0; !caught_; ++tries) {
        if (tries == kMostTries) throw Failure(fmt::format("{} cannot be caught", id));
        game_.Until([id] { return Character(id).trigger->IsActive(); }, "the wild one's return", kLegendReturnSeconds);
        Settle();
        Meet(id);
    }
}

void Traveller::Beat(int id) {
    const Vec2 start = PlayerPoint();
    for (int tries = 0; !IsBeaten(id); ++tries) {
        if (tries == kMostTries) throw Failure(fmt::format("character {} cannot be beaten", id));
        // The first two tries go ahead with the team as it is; training comes before the third,
        // fifth and seventh. After eight tries without a win the loop throws.
        if (tries > 0 && tries % kTriesBeforeTraining == 0) TrainNearby(start);
        StockUpWhenRich();
        FeedTeam();
        Meet(id);
        if (!IsBeaten(id)) WalkTo(start);  // Nobody offers a rematch to one who has not left.
    }
}

void Traveller::DealWith(int id) {
    const NpcController& character = Character(id);
    // These two kinds are met once and no win is asked for; any other character goes through Beat,
    // which repeats until it is won.
    const bool talks = dynamic_cast<const NpcDynamic*>(&character) || dynamic_cast<const NpcStatic*>(&character);
    return talks ? Meet(id) : Beat(id);
}

void Traveller::TrainNearby(Vec2 comeBackTo) {
    // No wild one comes indoors.
    RunErrand(comeBackTo, [this] {
        const std::vector<int> wildOnes = NearbyWildOnes();
        if (!wildOnes.empty()) TrainOn(wildOnes, TeamLevel() + kTrainingLevels);
    });
}

void Traveller::RunErrand(Vec2 comeBackTo, const std::function<void()>& errand) {
    // Back in by the same door.
    const bool indoors = NearestArea(SpecialAreaType::MoveOutdoor).has_value();
    if (indoors) LeaveRoom();
    // Looked up right after stepping out, when the nearest way in is the one the player came from.
    // After the errand they may stand nearer to another door.
    const std::optional<Vec2> door = indoors ? NearestArea(SpecialAreaType::MoveIndoor) : std::nullopt;
    errand();
    if (door) Use("Enter", *door);
    WalkTo(comeBackTo);
}

void Traveller::StockUpWhenRich() {
    // The bar is higher than in StockUp, 1000 coins to spare and not 300, because this is called
    // between fights and a trip to the shop interrupts them.
    if (User().coin >= CoinsKept() + kRichSpend) StockUp();
}

void Traveller::StockUp() {
    const auto world = DataManager::InstanceTransformDataRuntime().currentWorldID;
    if (world < 0 || User().coin < CoinsKept() + kLeastSpend) return;
    // The point is taken before the errand begins, so the player comes back to where they stood
    // when the shopping was decided on.
    RunErrand(PlayerPoint(), [this] {
        Use("Enter", Guide::Spot("shop"));
        // Buys until no pack fits: each purchase shrinks the purse that BiggestFoodPack measures
        // against. With 600 coins to spare and packs at 500 and 200, the larger being the dearer,
        // one at 500 is bought and the remaining 100 end the loop.
        Shop(kShopKeeper, [this] {
            while (const ShopItemUI* pack = BiggestFoodPack()) BuyFrom(*pack);
        });
        LeaveRoom();
    });
}

// What shopping must leave in the purse: the savings, the price of a slot, and for each fed
// monster the coins listed in its table at its present level.
int Traveller::CoinsKept() const {
    int kept = savings_ + kSlotCoins;
    for (const int id : FedOnes()) {
        const UserMonsterDataRuntime& monster = *User().GetUnlockedMonter(id);
        kept += ConfigTables::GetMonsterDataConfig(monster.id).coins.at(monster.level);
    }
    return kept;
}

std::vector<int> Traveller::FedOnes() const {
    // The owned ones are kept by level, highest first.
    std::vector<const UserMonsterDataRuntime*> owned;
    for (const UserMonsterDataRuntime& monster : User().unlockedMonsters) owned.push_back(&monster);
    if (rival_) {
        const auto prospect = [foe = *rival_](const UserMonsterDataRuntime* monster) {
            return Prospect(monster->id, monster->level, std::span(&foe, 1));
        };
        // Against a known rival the prospect decides, and the stable sort keeps equal ones in
        // their order by level.
        std::ranges::stable_sort(owned, std::ranges::greater{}, prospect);
    }
    // Never fewer than three places, and more once more slots are unlocked: with four slots, four
    // monsters are fed. A smaller collection is taken whole.
    const int lineUp = std::max(kTeamSize, static_cast<int>(User().monsterSlotUnlockedIds.size()));
    std::vector<int> ids;
    for (const UserMonsterDataRuntime* monster : owned | std::views::take(lineUp)) ids.push_back(monster->uniqueID);
    return ids;
}

int Traveller::TeamLevel() const {
    std::vector<int> levels;
    for (const int id : FedOnes()) levels.push_back(User().GetUnlockedMonter(id)->level);
    std::ranges::sort(levels, std::ranges::greater{});
    // The level of the weakest among the best three: 12, 9, 7 and 4 give 7, while a team of just
    // 12 and 9 gives 9. At least one monster must be owned; with none the index wraps round and
    // at() throws.
    return levels.at(std::min<std::size_t>(kTeamSize, levels.size()) - 1);
}

const ShopItemUI* Traveller::BiggestFoodPack() const {
    const ShopItemUI* biggest = nullptr;
    for (const ShopItemUI* card : Scenes::FindAll<ShopItemUI>()) {
        const auto& offer = card->Offer();
        // Measured against what is left above CoinsKept, not the whole purse, so food never eats
        // into the coins set aside.
        const bool affordable = offer.paymentType == PaymentType::Coin && offer.cost <= User().coin - CoinsKept();
        if (card->Kind() != BagAssetType::Food || !affordable) continue;
        if (!biggest || offer.ammountOrExpiredMin > biggest->Offer().ammountOrExpiredMin) biggest = card;
    }
    return biggest;
}

void Traveller::Shop(Vec2 keeper, const std::function<void()>& shopping) {
    WalkTo(keeper);
    game_.TapWhenReady("BarkUI/Talk");
    // Either button shows that the shop is open: an offer may lie over it, and BuyFrom closes that
    // before it reaches for a shelf.
    game_.Until([this] { return game_.CanTap("ShopScreen/Back") || game_.CanTap(kNoOffer); }, "the shop");
    shopping();
    game_.TapWhenReady("ShopScreen/Back");
    Settle();
}

void Traveller::BuyFrom(const ShopItemUI& card) {
    // An offer may greet the player over the shelves, before or after a purchase.
    if (game_.TapIfReady(kNoOffer)) game_.Until([this] { return game_.CanTap("ShopScreen/Back"); }, "the shelves");
    Object& button = card.priceTag->Owner();
    ScrollTo(button);
    game_.Tap(button);
    game_.TapWhenReady("CollectRewardPopup/Continue");
}

void Traveller::ScrollTo(Object& button) {
    const Vec2 size = Screen::Size();
    // Each push runs between 30 and 60 percent of the height, so on a screen 1000 high it moves
    // the shelves by about 300. The points are converted because drags are given in window
    // coordinates.
    const Vec2 low = Screen::ToWindow(size * Vec2(0.5f, 0.3f));
    const Vec2 high = Screen::ToWindow(size * Vec2(0.5f, 0.6f));
    for (int push = 0; !ui::TapPointOf(button); ++push) {
        if (push == kMostTries) throw Failure(button.Path() + " stays out of reach");
        // Screen points run upwards: a button in the lower half is pushed up.
        const bool below = button.Get<ui::Rect>().WorldCenter().y < static_cast<float>(size.y) / 2;
        below ? game_.Drag(low, high) : game_.Drag(high, low);
        game_.Wait(1);
    }
}

bool Traveller::FeedOnce(int uniqueID) {
    const UserMonsterDataRuntime& monster = *User().GetUnlockedMonter(uniqueID);
    // Copied before feeding, since monster refers to the live data and its level changes
    // underneath.
    const int level = monster.level;
    const int purse = monster.IsFoodCost() ? User().food : User().coin;
    // Feeding goes ahead only if it can complete a level: at 40 of 100 it takes 60, and a purse of
    // 59 returns false. FeedTeam takes that as the sign to leave this monster alone.
    if (purse < monster.MaxProgress() - monster.progress) return false;
    game_.TapIfReady("FeedAll");
    game_.Wait(2);
    if (monster.CanEvo() && game_.TapIfReady("Evolve")) {
        game_.TapWhenReady("Next");
        game_.Wait(1);
    }
    return monster.level > level;
}

// True means that the screen is showing. On false the caller has to give up its errand, as its
// next taps would be aimed at a screen that is not there.
bool Traveller::Open(std::string_view button, std::string_view screen) {
    constexpr float kOpeningSeconds = 1;
    if (!game_.TapIfReady(button)) return false;
    if (game_.TryUntil([&] { return game_.Sees(screen); }, kOpeningSeconds)) return true;
    // Something noticed the player as they tapped, and took the menus away.
    Settle();
    return false;
}

void Traveller::ClaimTrophies() {
    if (!Open("Achievement", "AchievementScreen")) return;
    game_.Wait(1);
    if (game_.TapIfReady("\"Claim all\"")) game_.TapWhenReady("CollectRewardPopup/Continue");
    game_.TapWhenReady("Back");
    Settle();
}

void Traveller::ClaimDaily() {
    if (!game_.Sees("Daily/Dot") || !game_.TapIfReady("Daily")) return;
    // Read before anything is claimed: with none received so far, the button to tap is Day1.
    const int day = DataManager::InstanceDailyDataRuntime().dailyRewardDataRuntime.reciveCount;
    game_.TapWhenReady(fmt::format("DailyScreen/Day{}", day + 1));
    game_.TapWhenReady("CollectRewardPopup/Continue");
    game_.TapWhenReady("DailyScreen/Back");
    Settle();
}

void Traveller::HatchEggs() {
    // The eggs are listed before the first one hatches, because hatching changes the bag. An entry
    // with a count of 3 puts its id in the list three times, one for each hatching.
    const auto eggs = [] {
        std::vector<int> ids;
        for (const auto& item : User().bag.itemDatas) {
            if (ConfigTables::IsEggItem(item.id)) ids.insert(ids.end(), item.count, item.id);
        }
        return ids;
    }();
    if (eggs.empty()) return;
    game_.TapWhenReady("Bag");
    game_.TapWhenReady("BagScreen/Items");
    for (const int egg : eggs) {
        game_.TapWhenReady(fmt::format("Item{}", egg));
        game_.TapWhenReady("BagItemPopupDetail/Hatch");
        game_.TapWhenReady("UpgradeDisplayPanel/Next");
    }
    game_.TapWhenReady("BagScreen/Back");
    Settle();
}

void Traveller::ReachUpgradeCard(int uniqueID) {
    const UpgradeScreen& screen = *GuiManager::Instance()->upgradeScreen;
    const auto slot = std::ranges::find(screen.monsterCards, uniqueID) - screen.monsterCards.begin();
    game_.DragIntoReach(*screen.monsterGrid, static_cast<int>(slot));
}

void Traveller::FeedTeam() {
    ClaimTrophies();
    if (!Open("Upgrade", "UpgradeScreen")) return;
    std::vector<int> hungry = FedOnes();
    // A wild monster that was already charging may still start its battle over the screen.
    const auto inScreen = [this] { return game_.Sees("UpgradeScreen"); };
    while (!hungry.empty() && inScreen()) {
        // Chosen again after every feeding, so the levels even out: from 5, 7 and 8 the first is
        // fed until it catches up with the second. One that can't gain a level drops out, and the
        // loop ends when none is left.
        const int weakest = std::ranges::min(hungry, {}, [](int id) { return User().GetUnlockedMonter(id)->level; });
        const std::string card = fmt::format("Monster{}", weakest);
        // A long collection keeps the weakest of the team out of view: the grid is scrolled by finger.
        if (!game_.Sees(card)) ReachUpgradeCard(weakest);
        // The wait also ends when the screen goes away; without that, a battle starting here would
        // leave it waiting for a card that cannot come.
        game_.Until([&] { return game_.CanTap(card) || !inScreen(); }, card);
        if (!inScreen()) break;
        game_.TapWhenReady(card);
        if (!FeedOnce(weakest)) std::erase(hungry, weakest);
    }
    if (inScreen()) game_.TapWhenReady("Back");
    Settle();
}

void Traveller::PickApples() {
    // The lesson's own flag ends the loop, and the first food is looked up anew on each round
    // because the one before may have been picked.
    while (DataManager::InstanceOtherDataRuntime().tutFood) {
        game_.GoTo(Ground(Scenes::Find<FoodTutorial>()->foods.front()->Owner()));
        Settle();
    }
}

void Traveller::Use(std::string_view button, Vec2 ring) {
    WalkTo(ring);
    game_.TapWhenReady(button);
    Settle();
}

void Traveller::LeaveRoom() {
    // For use inside a room only, where there is an area leading out; RunErrand tests for that
    // same area before it calls this.
    Use("Exit", *NearestArea(SpecialAreaType::MoveOutdoor));
}

void Traveller::Buy(Vec2 keeper, int item, int count) {
    Shop(keeper, [this, item, count] {
        const auto cards = Scenes::FindAll<ShopItemUI>();
        // Only single items for coins match, so that the number of purchases equals the number of
        // items: a count of 3 buys the same card three times.
        const auto offer = std::ranges::find_if(cards, [item](const ShopItemUI* card) {
            return card->Kind() == BagAssetType::Item && card->Offer().assetID == item &&
                   card->Offer().ammountOrExpiredMin == 1 && card->Offer().paymentType == PaymentType::Coin;
        });
        if (offer == cards.end()) throw Failure(fmt::format("the shop does not sell item {} for coins", item));
        for (int bought = 0; bought < count; ++bought) BuyFrom(**offer);
    });
}

}  // namespace wt::playtest
