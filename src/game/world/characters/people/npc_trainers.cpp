/*
 * Runs encounters with people who challenge the player, from the warning sign through the battle
 * to the speech that hands over the prize. A win is handled in two steps that must keep their
 * order: WriteWin marks the trainer beaten, pays the prize into the records and keeps an Action
 * that shows it, then AfterBattle takes that Action and plays it around the last words. The name
 * in lastWordsOwedBy marks words not yet finished; Init compares it with the trainer's own, and
 * Update says the closing line again once the screen is free. One kind of trainer challenges from
 * where it stands, the other walks up to the player first.
 */
#include "game/world/characters/people/npc_trainers.h"

#include "engine/physics/collider.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/core/time/timer.h"
#include "game/events/gift_box/gift_box_panel.h"
#include "game/services/analytics/firebase_manager.h"
#include "game/ui/audio/vibration_extension.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/tutorial/tut_ui.h"
#include "game/world/camera/camera_controller.h"
#include "game/world/characters/people/enemy_controller.h"
#include "game/world/movement/walker.h"
#include "game/world/player/player_controller.h"
#include "game/world/speech/bark_ui.h"

namespace wt {
namespace {

using Style = NPCNamePanelConfigSO;

constexpr float kNoticeSeconds = 1;
constexpr TimeSpan kBikeLoan = TimeSpan::FromHours(24);
constexpr TimeSpan kRodLoan = TimeSpan::FromHours(168);
/// The egg lesson's step while the egg waits in the bag to be found.
constexpr int kEggInBag = 1;

// Ids of the first city's story trainers.
constexpr int kJasmine = 3;
constexpr int kErik = 6;
constexpr int kWally = 24;

UserBagDataRuntime& Bag() {
    return DataManager::InstanceUserData().bag;
}

OtherDataRuntime& Flags() {
    return DataManager::InstanceOtherDataRuntime();
}

// Covers the gifts that are one bag item. The rest, such as a badge, the bike or no gift, give
// nullopt, and callers take that as a sign to handle the gift another way.
std::optional<int> ItemOf(GiftType gift) {
    switch (gift) {
        case GiftType::Ticket_Legend_0: return ItemID::Ticket_0;
        case GiftType::Ticket_Legend_1: return ItemID::Ticket_1;
        case GiftType::Ticket_Legend_2: return ItemID::Ticket_2;
        case GiftType::Egg_Normal_Grass: return ItemID::Egg_Leaf_Normal;
        case GiftType::Egg_Normal_Fire: return ItemID::Egg_Fire_Normal;
        case GiftType::Egg_Normal_Water: return ItemID::Egg_Water_Normal;
        default: return std::nullopt;
    }
}

// The field that holds a count in other rows holds the length of the loan in minutes here: 24
// hours give 1440, and 168 hours give 10080.
CollectRewardPopup::Item LoanRow(int equipment, TimeSpan loan) {
    return {false, equipment, static_cast<int>(loan.TotalMinutes()), BagAssetType::Equipment};
}

}  // namespace

void NpcTrainer::Init(const NPCDataConfig& record) {
    NpcPerson::Init(record);
    // Only one name can be owed at a time, so a later win by another trainer replaces this one's
    // debt.
    resumesWords_ = FIGHTED() && Flags().lastWordsOwedBy == ID_NAME();
}

void NpcTrainer::Update() {
    NpcPerson::Update();
    // Tried on each update until the words start, since a popup or a journey may hold them up for
    // a while.
    if (resumesWords_ && MayResumeWords()) ResumeLastWords();
}

bool NpcTrainer::MayResumeWords() const {
    const GameplayManager& game = *GameplayManager::Instance();
    const GuiManager& gui = *GuiManager::Instance();
    // A row in receivedOnScreen is a prize popup not yet settled, and it has to go before the
    // words that follow it.
    return character->IsActive() && game.IsRoaming() && !game.IsTravelling() && !gui.collectionPopup->IsActive() &&
           DataManager::InstanceUserData().receivedOnScreen.empty() && !gui.giftBoxScreen->IsActive() &&
           (player || game.canBattle);
}

// Only the last line: the ones before it handed over the prize, whose popup, if it was left open, has shown again.
void NpcTrainer::ResumeLastWords() {
    // When the player can't be held, resumesWords_ stays set and the next update tries again.
    if (!HoldPlayer()) return;
    // Cleared before speaking, so that Update doesn't start the speech twice. The saved name stays
    // until Settling's action runs, so a quit in the middle of the line leaves the words owed.
    resumesWords_ = false;
    Home().barkUI->HideTalkBtn();
    StartInteractive();
    Facing(true);  // Where the fight would have left the player.
    const Action end = Settling([this] {
        AfterResumedWords();
        if (!IsPlayerInside()) ReleasePlayer();
    });
    // With no line to say, the ending still runs: it clears the debt and lets the player go.
    if (LastWords().empty()) return end();
    SayAll({EndingWithTheWayOn(LastWords()).back()}, end);
}

Action NpcTrainer::Settling(Action then) {
    return [this, then = std::move(then)] {
        // The name is compared first, so that finishing this speech can't wipe a debt that belongs
        // to another trainer. A loss or an ordinary talk doesn't come through here.
        if (Flags().lastWordsOwedBy == ID_NAME()) Flags().lastWordsOwedBy.clear();
        if (then) then();
    };
}

void NpcTrainer::OweRow(const CollectRewardPopup::Item& row) {
    // Replaces the whole list, so that the prize just paid is the single row owed.
    DataManager::InstanceUserData().receivedOnScreen = {row};
}

// Sets the saved debt and the local flag together. Init has worked out the flag by the time this
// is called, so the saved name alone would not be acted on until the next start.
void NpcTrainer::OweLastWords() {
    Flags().lastWordsOwedBy = ID_NAME();
    resumesWords_ = true;
}

void NpcTrainer::SpawnCharacterController() {
    SpawnBody();
    if (monsterID >= 0 && !surfing) {
        int stage = 0;
        // The first monster of the team takes the place of the configured one, and its level
        // decides the evolution stage shown. With an empty team the configured monster appears at
        // stage 0.
        if (!data.monsters.empty()) {
            monsterID = data.monsters.front().monster_id;
            stage = DataManager::GetEvolutionLevel(monsterID, data.monsters.front().monster_level);
        }
        SpawnCompanion(stage, kCompanionOffset);
    }
    if (FIGHTED()) {
        ShowPlainName();
    } else {
        ShowChallengerName();
    }
    // A badge marks a gym owner and no gift a plain danger; any other gift gets the gift sign.
    Body().characterSign = giftType == GiftType::Badges ? CharacterSign::GymOwner
                           : giftType == GiftType::None ? CharacterSign::Dangerous
                                                        : CharacterSign::SpecialGift;
    Body().canSurf = surfing;
    if (surfing) Body().StartSurfing();
}

// In the opening's battle lesson the story leads, and its trainer challenges at once. One already beaten only talks,
// so its talk button is there from the start.
bool NpcTrainer::Challenges() const {
    return !Flags().tutBattle && !FIGHTED();
}

void NpcTrainer::Notice() {
    Freeze(player);
    Freeze(character);
    Body().ShowWarningSign();
    SoundAlarm();
    PlayChallengeMusic();
}

// The battle starts from the callback of the line, so it waits until the challenge has been read.
void NpcTrainer::Challenge(Action startBattle) {
    Body().HideWarningSign();
    SayOne(fightContents, std::move(startBattle));
}

void NpcTrainer::WriteWin() {
    NpcController::WriteWin();
    // Set before the prize is paid, and through the reference that FIGHTED() returns, so the
    // record itself changes.
    FIGHTED() = true;
    prize_ = PayPrize();
    // An empty Action means nothing is to be handed over, and no words are owed for it here. A
    // subclass may still owe them.
    if (prize_) Flags().lastWordsOwedBy = ID_NAME();
}

// Wherever the player stood when the fight began, they come back from it where the camera shows both whole.
void NpcTrainer::BeginAfterBattle(bool isWin) {
    // Calls the base version by name. A plain AfterBattle call would go to the subclass override,
    // which calls this method, and so on without end.
    NpcController::AfterBattle(isWin);
    Home().ShowMainPanel(false);
    Freeze(player);
    if (player) StandClear();
    if (isWin) ShowPlainName();
}

void NpcTrainerNormal::ShowChallengerName() {
    switch (giftType) {
        case GiftType::None: return ShowName(Style::colorNameNpcDanger, Style::iconNpcDanger);
        case GiftType::Badges: return ShowName(Style::colorNameNpcDanger, Style::iconNpcBossDanger);
        default: return ShowName(Style::colorNameNpcGift, Style::iconNpcGift);
    }
}

bool NpcTrainer::MeetBeaten(PlayerController& visitor, Collider& other) {
    // Stored even when the answer is false: the challenge that follows freezes, faces and fights
    // this player.
    player = visitor;
    if (!FIGHTED()) return false;
    // One who owes the player its last words steps the player clear as it says them, from where it stands.
    OfferTalk(other, !resumesWords_);
    return true;
}

void NpcTrainerNormal::Init(const NPCDataConfig& record) {
    NpcTrainer::Init(record);
    if (OwesWordsToAnOlderSave()) OweLastWords();
}

bool NpcTrainerNormal::OwesWordsToAnOlderSave() const {
    const std::optional<int> box = GiftBoxPanel::KindOf(giftType);
    const UserDataRuntime& user = DataManager::InstanceUserData();
    // The box must be of the kind this trainer gives and still unopened, and no words may be owed
    // already, so that another trainer's debt isn't overwritten.
    if (!box || !FIGHTED() || !Flags().lastWordsOwedBy.empty() || user.unopenedBoxCount <= 0 ||
        user.unopenedBoxKind != *box) {
        return false;
    }
    // Only where the game starts: the player stood in its reach through the fight, and has not stepped since.
    const TransformDataRuntime& place = DataManager::InstanceTransformDataRuntime();
    if (GameplayManager::Instance()->HasStepped() || place.currentWorldID != world_ || place.currentIndoorID != room_) {
        return false;
    }
    // A negative room means the trainer stands in the city, where the outdoor position counts;
    // otherwise it is the position inside the room.
    const Vec3 start = room_ < 0 ? place.worldPos : place.indoorPos;
    // The player's capsule, a person's, reaches in from beyond the sphere.
    return glm::length(Flat(start - trigger->WorldBounds().Center())) <= trigger->Radius() + WalkerSize{}.radius;
}

bool NpcTrainerNormal::OnPlayerEnter(PlayerController& visitor, Collider& other) {
    if (MeetBeaten(visitor, other)) return true;
    StartInteractive();
    // Met along the camera's line of sight, the player steps out of it, or the words over its head hide them.
    Facing(true);
    Notice();
    // The chain is a one-second pause, the challenge line, then the battle. Both stay frozen
    // throughout, as Notice left them.
    Timer::Schedule(this, kNoticeSeconds, [this] { Challenge([this] { StartBattle(BattleMode::Trainer, true); }); });
    return true;
}

void NpcTrainerNormal::OnTrigger(Collider& /*other*/) {
    VibrationExtension::VibNotifyTalk();
    Chat([this] {
        CharacterToOrigin();
        EndInteractive();
    });
}

// Its last words after a win are owed whatever its gift: a box opens on its own panel, before them.
void NpcTrainerNormal::WriteWin() {
    NpcTrainer::WriteWin();
    // The base owes words only when PayPrize returns something to show. This line adds the wins
    // with a box or no gift, for which it returns nothing.
    Flags().lastWordsOwedBy = ID_NAME();
}

// The line sets are named from the trainer's side: winContents follows the player's loss and
// loseContents the player's win. A loss owes nothing, so its ending isn't wrapped in Settling.
void NpcTrainerNormal::AfterBattle(bool isWin) {
    BeginAfterBattle(isWin);
    CharacterToOrigin();
    Freeze(character, false);
    if (!isWin) return SayOne(winContents, [this] { EndWinScene(true); });

    const Action showGift = TakePrize();
    const Action end = Settling([this] { AfterResumedWords(); });
    // No Action means a box or no gift, so a single line is said. The bike's Action does nothing
    // but isn't empty, so the bike takes the path below, with the words about a gift.
    if (!showGift) return SayOne(WayOn(loseContents), end);
    SayAroundGift(EndingWithTheWayOn(doneTutContents), showGift, end);
}

// Has to name the same gifts for which PayPrize returns an Action. AfterBattle chooses its lines
// by that Action and LastWords by this test, so if they differed, a restart would repeat a line
// from the wrong set.
bool NpcTrainerNormal::SpeaksOfItsGift() const {
    return ItemOf(giftType) || giftType == GiftType::Bike || giftType == GiftType::Badges;
}

// Ends both the live scene and the resumed one, which is why it sends the character back and
// unfreezes it again, though AfterBattle has just done so. A badge in world 0 gives false for the
// offer; a badge in world 1, or any other gift, gives true.
void NpcTrainerNormal::AfterResumedWords() {
    CharacterToOrigin();
    Freeze(character, false);
    EndWinScene(giftType != GiftType::Badges || world_ != 0);
}

void NpcTrainerNormal::EndWinScene(bool showOffer) {
    Freeze(player, false);
    EndInteractive(showOffer);
    if (Flags().towerLessonDue) Home().ShowTowerTut();
}

// Changes the records at once and leaves only the showing to the returned Action, so running that
// Action late, or never, doesn't affect what the player owns.
Action NpcTrainerNormal::PayPrize() {
    if (const std::optional<int> item = ItemOf(giftType)) {
        Bag().AddItem(*item, 1);
        OweRow({false, *item, 1});
        return [item] {
            Home().ShowReceiveItem(*item);
            ShowReward({false, *item, 1});
        };
    }
    if (giftType == GiftType::Bike) {
        Bag().AddEquipment(EquipmentID::Bicycle, true, kBikeLoan);
        // A callable that does nothing, not an empty Action: the bike has no popup here, but its
        // win still counts as having a gift to speak of.
        return [] {};
    }
    if (giftType != GiftType::Badges) return {};

    Bag().AddBadges(world_);
    OweRow({false, world_, 1, BagAssetType::Badges});
    // The exchange runs only in world 0. The first win there finds towerUnlocked false, sets it
    // and yields true; if it was already set, the result is false and the lesson isn't made due
    // again. In world 2 the flag isn't touched.
    const bool opensTower = world_ == 0 && !std::exchange(Flags().towerUnlocked, true);
    if (opensTower) Flags().towerLessonDue = true;
    return [this, opensTower] { ShowBadge(opensTower); };
}

void NpcTrainerNormal::ShowBadge(bool opensTower) {
    constexpr std::array kMapDone{&FirstOpenEvent::map1Done, &FirstOpenEvent::map2Done, &FirstOpenEvent::map3Done};
    // Three events cover worlds 0 to 2, and later worlds report nothing. The reported name counts
    // from one, so world 0 sends AF_Map_Done_1.
    if (world_ < std::ssize(kMapDone)) {
        FirebaseManager::Instance()->ReportOnce(kMapDone[world_], fmt::format("AF_Map_Done_{}", world_ + 1));
    }
    ShowReward({false, world_, 1, BagAssetType::Badges});
    if (opensTower) Home().towerLockObj->SetActive(false);
}

void NpcTrainerFollow::Init(const NPCDataConfig& record) {
    NpcTrainer::Init(record);
    monsterGiftId = record.monsterGiftId;
    // Just one of the two volumes is active: the box while the trainer is unbeaten, the other for
    // talks afterwards. GoToPath makes the same switch after a win, so the two places must agree.
    trigger->SetActive(FIGHTED());
    triggerBox->SetActive(!FIGHTED());
}

void NpcTrainerFollow::ShowChallengerName() {
    const bool hasGift =
        giftType != GiftType::None || missionType == MissionType::Tut_bike || missionType == MissionType::Tut_rod;
    // The first match wins, so a badge goes before a gift, and a gift before the Intro_bike block
    // icon. The colour stays that of danger in each case.
    ShowName(Style::colorNameNpcDanger, giftType == GiftType::Badges             ? Style::iconNpcBossDanger
                                        : hasGift                                ? Style::iconNpcGift
                                        : missionType == MissionType::Intro_bike ? Style::iconNpcBlock
                                                                                 : Style::iconNpcDanger);
}

bool NpcTrainerFollow::OnPlayerEnter(PlayerController& visitor, Collider& other) {
    if (!canBattle) {
        player = visitor;  // So that their leaving makes it ready.
        return true;
    }
    if (MeetBeaten(visitor, other)) return true;
    StartInteractive();
    Notice();
    // Only the character is unfrozen, so it can walk to a player who stays put. ToTargetDone
    // carries on once it arrives.
    Timer::Schedule(this, kNoticeSeconds, [this] {
        Freeze(character, false);
        SetMoveState(MoveState::Target, player);
    });
    return true;
}

void NpcTrainerFollow::MeetAtFirstStep(Collider& other) {
    // Cleared before Meet, so that an entry reported during it takes the early branch of
    // OnPlayerEnter and doesn't start a challenge.
    canBattle = false;
    Meet(other);
    if (player) PushPlayer();
}

void NpcTrainerFollow::OnPlayerExit() {
    NpcTrainer::OnPlayerExit();
    canBattle = true;
}

void NpcTrainerFollow::ToTargetDone() {
    Facing();
    Challenge([this] {
        // The second argument is true for Normal trainers, and false here only while the opening's
        // battle lesson runs.
        StartBattle(BattleMode::Trainer, !Flags().tutBattle);
        if (Is("Wally", kWally)) ReportOnce(Flags().NPC_Wally_start, "NPC Wally_start");
    });
}

void NpcTrainerFollow::OnTrigger(Collider& /*other*/) {
    Chat([this] { EndInteractive(); });
}

void NpcTrainerFollow::AfterBattle(bool isWin) {
    BeginAfterBattle(isWin);
    if (!isWin) {
        // The player may still stand in the box after a loss. With this false, entering again only
        // records them, until OnPlayerExit sets it back. The box stays active, so the next visit
        // brings a new challenge.
        canBattle = false;
        PushPlayer();
        moveState = MoveState::Path;
        return SayOne(winContents, [this] { EndInteractive(); });
    }

    const Action showPrize = TakePrize();
    // Must give the same answer as it did in PayPrize during WriteWin. It was true there exactly
    // when showPrize is empty, and the other branch calls showPrize without a check.
    if (FoodLessonNext()) {
        GameplayManager::Instance()->SpawnFoodTutorial();
        SayOne(WayOn(loseContents), [this] { Finish(); });
    } else {
        // Held under this trainer's name until GoToPath releases it, so each ending of the prize
        // scene has to reach GoToPath.
        GameplayManager::HoldWorld(this);
        showPrize();
    }
    NoteWin();
}

bool NpcTrainerFollow::FoodLessonNext() {
    return !Flags().tutBattle && Flags().tutFood;
}

Action NpcTrainerFollow::PayPrize() {
    if (data.name == "Ryan") {
        // The beginner's extra food ends here.
        DataManager::LoadBattleRewardData();
        DataManager::InstanceUserData().isPassNPCCheckpoint = true;
        DataManager::Instance()->SaveDataRuntime();
    }
    // When the food lesson is next, the mission isn't paid for this win and no last words are
    // owed; AfterBattle says them unrecorded.
    return FoodLessonNext() ? Action() : GrantMissionReward();
}

void NpcTrainerFollow::NoteWin() {
    if (Is("Jasmine", kJasmine)) ReportOnce(Flags().End_Jasmine, "End_Jasmine");
    if (Is("Wally", kWally)) ReportOnce(Flags().NPC_Wally_end, "NPC_Wally_end");
    if (Is("Erik", kErik)) *GameplayManager::ErikFighted = true;
}

bool NpcTrainerFollow::IsStoryPoint(std::string_view point) const {
    return ID_NAME() == GameplayManager::ConvertToNpcID(point);
}

Action NpcTrainerFollow::SayLast(Action then) {
    // Nothing is said yet: this only builds the Action, which AfterBattle runs later.
    return [this, then = Settling(std::move(then))] { SayOne(WayOn(loseContents), then); };
}

Action NpcTrainerFollow::HandOver(const CollectRewardPopup::Item& row, Action then) {
    // Runs at payment, while the returned Action runs after the battle. The row is captured by
    // value because callers pass temporaries that are gone by then.
    OweRow(row);
    return [this, row, then = Settling(std::move(then))] {
        SayAroundGift(
            EndingWithTheWayOn(loseContents), [row] { ShowReward(row); }, then);
    };
}

// As the scene of the win would have gone on after its last words; the lessons that its gift brings are owed apart.
void NpcTrainerFollow::AfterResumedWords() {
    switch (missionType) {
        // Plays the camera scene again from its start, and returns so that no due lesson opens
        // over it.
        case MissionType::Intro_bike: StartRoutine(IEShowBike()); return;
        case MissionType::Tut_bike: Finish(false); break;
        case MissionType::Tut_Egg:
            Finish();
            if (Flags().tutEgg == kEggInBag) Home().PointAtEggs();
            break;
        default:
            if (IsStoryPoint(GameplayManager::DAILY_TUT_POINT)) return ShowDailyTutorial();
            Finish();
    }
    Home().ResumeDueLessons();
}

// Each path returns a callable Action, even when the mission has no prize left to give, because
// AfterBattle calls it unchecked.
Action NpcTrainerFollow::GrantMissionReward() {
    switch (missionType) {
        case MissionType::Intro_bike: return SayLast([this] { StartRoutine(IEShowBike()); });
        case MissionType::Tut_rod: return GrantRod();
        case MissionType::Gift_Monster: return GrantMonster();
        case MissionType::Tut_bike:
            // If the bike lesson has moved past step 0, no second bike is given and only the last
            // words are said. The egg below follows the same rule.
            if (Flags().tutBike == 0) return GrantBike();
            break;
        case MissionType::Tut_Egg:
            if (Flags().tutEgg == 0) return GrantEgg();
            break;
        case MissionType::BeginJumping: DataManager::InstanceUserData().grapplingHookUnlocked = true; break;
        default:
            if (IsStoryPoint(GameplayManager::DAILY_TUT_POINT)) return SayLast([this] { ShowDailyTutorial(); });
    }
    return SayLast([this] { Finish(); });
}

// A lesson or a view that a gift brings is owed from the payment on, with the gift: a quit on its popup or on the words
// after it loses neither.
Action NpcTrainerFollow::GrantBike() {
    Bag().AddEquipment(EquipmentID::Bicycle, true, kBikeLoan);
    Flags().tutCameraGym1 = true;
    Flags().bikeLessonDue = true;
    const Action show = HandOver(LoanRow(EquipmentID::Bicycle, kBikeLoan), [this] {
        // The offer is left out because the bike lesson opens right after.
        Finish(false);
        Home().ShowBikeTut();
    });
    return [show] {
        ReportOnce(Flags().Bike_receive, "Bike_receive");
        show();
    };
}

Action NpcTrainerFollow::GrantRod() {
    Bag().AddEquipment(EquipmentID::FishingRod, true, kRodLoan);
    DataManager::InstanceUserData().UpdateEquipmentSlot(EquipmentID::FishingRod);
    const Action show = HandOver(LoanRow(EquipmentID::FishingRod, kRodLoan), [this] { Finish(); });
    return [show] {
        Home().ShowReciveEquipment(EquipmentID::FishingRod);
        show();
    };
}

Action NpcTrainerFollow::GrantMonster() {
    // Turns the pair into whole numbers, species in x and level in y, as AddMonster and the popup
    // row take them.
    const IVec2 gift(monsterGiftId);
    DataManager::InstanceUserData().AddMonster(gift.x, gift.y);
    // Worked out at payment and captured, so the flags set here and the lesson shown later rest on
    // the same answer.
    const bool unlocks = IsStoryPoint(GameplayManager::ACHIEVEMENT_TUT_POINT);
    if (unlocks) {
        Flags().tutCameraLegend = true;
        Flags().achievementLessonDue = true;
    }
    const Action show = HandOver({true, gift.x, gift.y}, [this, unlocks] {
        Finish();
        if (unlocks) Home().ShowAchievementTut({});
    });
    return [show, gift] {
        Home().ShowMonster(gift.x, gift.y);
        show();
    };
}

Action NpcTrainerFollow::GrantEgg() {
    Bag().AddItem(ItemID::Egg_Fire_Epic, 1);
    const Action show = HandOver({false, ItemID::Egg_Fire_Epic, 1}, [this] {
        Finish();
        // Checked after the words, since the step may have changed by then. The player is pointed
        // to the bag only while the egg still waits there.
        if (Flags().tutEgg == kEggInBag) Home().PointAtEggs();
    });
    return [show] {
        Home().BeginEggTut();
        Home().ShowReceiveItem(ItemID::Egg_Fire_Epic);
        show();
    };
}

void NpcTrainerFollow::PlayEggTut() {
    // Step 0 means the egg hasn't been given, so a repeated call adds no second one. The world is
    // set running in either case.
    if (Flags().tutEgg == 0) {
        Home().ShowEggTut(ItemID::Egg_Fire_Epic);
        Bag().AddItem(ItemID::Egg_Fire_Epic, 1);
    }
    GameplayManager::RunWorld();
}

// Takes five seconds in all, four on the mission view and one for the return. The player stays
// held until Finish, so the shop lesson can't open during the camera move.
Routine NpcTrainerFollow::IEShowBike() {
    if (Is("Erik", kErik)) ReportOnce(Flags().Erik_box, "Erik_box");
    CameraController& camera = *GameplayManager::Instance()->cameraController;
    camera.SetMissionBikeCamera(2);
    co_await Seconds(4);
    camera.SetBasicCamera(1);
    co_await Seconds(1);
    Finish();
    if (IsStoryPoint(GameplayManager::SHOP_TUT_POINT)) Home().ShowShopTut({});
}

void NpcTrainerFollow::ShowDailyTutorial() {
    GoToPath();
    Home().ShowMainPanel(true);
    // The encounter ends only when the lesson calls back. The reference is tested first because
    // the trainer may no longer exist by then.
    Home().ShowDailyTut([self = Ref(this)] {
        if (self) self->EndInteractive();
    });
}

// Undoes what the encounter set up: the hold on the world, both freezes and the challenge box. It
// also runs where HoldWorld wasn't called, as after the food lesson's words or a resumed speech.
void NpcTrainerFollow::GoToPath() {
    GameplayManager::ReleaseWorld(this);
    canBattle = true;
    Freeze(character, false);
    Freeze(player, false);
    trigger->SetActive(true);
    triggerBox->SetActive(false);
    moveState = MoveState::Path;
}

void NpcTrainerFollow::Finish(bool showOffer) {
    GoToPath();
    EndInteractive(showOffer);
}

}  // namespace wt
