/*
 * Lets the player pick the team for a tower floor, by tapping cards in a grid or by dragging
 * monsters between slots on the field. One slot index ties together playerCards with the unique
 * ids, monsterPlayer with the spawned bodies, and the saved line-up, so whatever changes one has
 * to change all three. Opening restores the saved team and may start the lesson. While the panel
 * is open, Update turns the pointer into a grab, a drag and a release. Ready spends a ticket and
 * hands the bodies to the stage for the fight.
 */
#include "game/modes/tower/picker/pickup_monster_in_tower_panel.h"

#include <algorithm>

#include "engine/anim/camera/virtual_camera.h"
#include "engine/input/input.h"
#include "engine/render/view/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/modes/tower/fight/tower_battle_controller.h"
#include "game/modes/tower/monster_card_tower_pickup.h"
#include "game/modes/tower/picker/tower_field.h"
#include "game/modes/tower/rules/tower_config.h"
#include "game/modes/tower/rules/tower_rules.h"
#include "game/modes/tower/screen/tower_screen.h"
#include "game/monsters/battle/arena/battle_camera_controller.h"
#include "game/monsters/battle/arena/battle_controller.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/monsters/body/monster_controller.h"
#include "game/monsters/screens/battle_screen.h"
#include "game/services/analytics/firebase_manager.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/tutorial/tut_ui.h"

namespace wt {
namespace {

constexpr int kLessonCards = 3;
constexpr float kLessonTextPivot = 0.25f;
constexpr float kBattleMusicVolume = 0.4f;
constexpr float kGrabHeight = 0.35f;
// Measured in world units from the pointer's ray to the monster's chest, not in pixels on the
// screen.
constexpr float kGrabRadius = 0.6f;
constexpr float kTremblePixels = 4;  // A finger that strays no further has tapped.
constexpr int kGridColumns = 5;
constexpr float kGridGap = 10;

UserDataRuntime& User() {
    return DataManager::InstanceUserData();
}

BattleController& Stage() {
    return *BattleState::Current().battleController;
}

TowerField& Field() {
    return *TowerBattleController::Current().field;
}

Vec3 SlotPosition(int slot) {
    return Stage().playerMonsterTowerPos.at(slot)->Position();
}

/// Seen from behind, a cub on the field is a pale blob without eyes or mouth: while the team is picked the player's own
/// monsters look at the player, and they turn to the enemy as the fight's camera comes.
void FaceThePlayer(MonsterController& monster) {
    Object& body = monster.Owner();
    Vec3 toEye = Stage().cameraController->camPickupMonsterTower->Owner().Position() - body.Position();
    // Flattened so that the body turns only about the vertical and doesn't lean towards a camera
    // above or below it.
    toEye.y = 0;
    body.SetRotation(LookRotation(toEye));
}

// The turn comes from the slot's marker on the stage, so it doesn't depend on where an enemy
// stands.
void FaceTheEnemy(MonsterController& monster, int slot) {
    constexpr float kTurnSeconds = 0.35f;  // Within the fight camera's blend, and long before the first blow.
    Tweens::Rotate(monster.Owner(), Stage().playerMonsterTowerPos.at(slot)->Rotation(), kTurnSeconds);
}

Ray PointerRay() {
    return Camera::Main()->ScreenToRay(Input::PointerPosition());
}

// Meets the pointer's ray with the level plane through slot 0, which stands for the whole ground.
// From a height of 5 above it and a direction y of -0.5 the distance is -5 / -0.5 = 10. The cap at
// -0.1 keeps a level or rising ray from dividing by zero or landing behind the camera.
Vec3 GroundUnderPointer() {
    const Ray ray = PointerRay();
    return ray.At((SlotPosition(0).y - ray.origin.y) / std::min(ray.direction.y, -0.1f));
}

}  // namespace

kit::Widget PickupMonsterInTowerPanel::Layout() {
    using namespace kit;
    const auto power = [](const char* side, Color color, Ref<ui::Text>& text) {
        return Pill(Chip(side, color), Icon("stat_power", 60), Caption("", 46).Into(text)).Gap(10);
    };
    constexpr const char* kTabIcons[] = {"paw",         "element_water", "element_fire",
                                         "element_ice", "element_grass", "element_electric"};
    const auto dressTabs = [=](Object& bar) {
        // Starts at 1 because the first tab keeps its word, \"All\". The icons follow the order of
        // the tabs, and OnClickType casts the tab's index to TowerType, so these orders must
        // change together.
        for (int i = 1; i < bar.ChildCount(); ++i) {
            bar.Child(i).FindDeep("Label")->SetActive(false);
            Icon(kTabIcons[i], 80).At(Anchor::Center, 0, 6).BuildIn(bar.Child(i));
        }
    };
    const auto recycle = [this](Object& view) {
        auto& grid = view.Get<ui::RecyclingList>();
        grid.item = kit::TemplateOf<MonsterCardTowerPickup>();
        grid.gap = kGridGap;
        // The grid reuses a few cards for the whole list, so BindCard has to set everything that
        // an earlier monster may have left on a card.
        grid.bind = [this](Object& item, int index) { BindCard(item, index); };
    };
    const Widget tray = Panel(
        Tabs({"All", "Water", "Fire", "Ice", "Leaf", "Electric"}, [this](int tab) { OnClickType(tab); }).Do(dressTabs),
        Stack(RecyclingGrid(kGridColumns, {MonsterCardBase::kWidth, MonsterCardBase::kHeight})
                  .Fill()
                  .Do(recycle)
                  .Into(cardRoot),
              Note("No monster of this element yet").Into(noCards_))
            .Grow(),
        Row(Label("").Wide().Align(Anchor::Left).Into(monsterText),
            Button("stat_attack", "Ready").OnClick(this, &PickupMonsterInTowerPanel::OnClickReady).Into(readyBtn))
            .Pad(16, 0)
            .Wide());
    return Layer(BackButton()
                     .At(Anchor::TopLeft, theme::kMargin, -theme::kMargin)
                     .OnClick(this, &PickupMonsterInTowerPanel::OnClickBack),
                 power("Enemy", theme::kDanger, powerEnemyTxt).At(Anchor::TopRight, -theme::kMargin, -48),
                 tray.Size(1056, 740).Gap(14).Pad(14, 24, 14, 30).At(Anchor::Bottom, 0, 16).Blocks(),
                 power("You", theme::kInfo, powerPlayerTxt).At(Anchor::BottomLeft, theme::kMargin, 768))
        .Alpha(1)
        .Do([this](Object& panel) { canvasGroup = panel.Get<ui::Group>(); });
}

void PickupMonsterInTowerPanel::OnEnable() {
    indexMonsterSelect = -1;
    choosingForLesson_ = false;
    // The locks have to be known before InitMonsterCards, which drops saved monsters from locked
    // slots. The lesson comes last, as it points at cards that the grid must already show.
    listLock = towers::LockedSlots(TowerScreen::Current().Floor());
    Field().Open(listLock);
    InitMonsterCards();
    UpdateInfo();
    if (!DataManager::InstanceOtherDataRuntime().tutTowerDone) Teach(0);
}

// The bodies on the field are left alone here, since after Ready they belong to the fight.
void PickupMonsterInTowerPanel::OnDisable() {
    indexMonsterSelect = -1;
    labels_.Clear();
    // The few cards in view are kept for the next opening; none of them goes on showing a monster.
    monsterCards.clear();
    cardRoot->SetCount(0);
}

void PickupMonsterInTowerPanel::InitMonsterCards() {
    powerEnemyTxt->SetText(DataManager::FormatNumber(PowerOf(TowerScreen::Current().Floor())));
    playerCards.fill(-1);
    monsterPlayer = {};
    auto& saved = User().monsterSaveLineupTower;
    for (int slot = 0; slot < kTowerSlotCount; ++slot) {
        // Compares only with the slots before this one, which are already checked. If 7 is saved
        // in slots 0 and 1, slot 1 is emptied; but if slot 0 is locked it has become -1 by then,
        // and slot 1 keeps its 7. The changes go straight into the user's data, as saved is a
        // reference.
        const bool twice = std::ranges::count(saved.begin(), saved.begin() + slot, saved[slot]) > 0;
        if (IsLocked(slot) || twice || !User().GetUnlockedMonter(saved[slot])) saved[slot] = -1;
        if (saved[slot] >= 0) SelectCard(saved[slot], slot);
    }
    // Called directly, since OnClickType would ignore the tab that is already open and leave the
    // grid unfilled.
    ChangeTypeMonster(type);
}

void PickupMonsterInTowerPanel::BindCard(Object& item, int index) {
    auto& card = item.Get<MonsterCardTowerPickup>();
    const UserMonsterDataRuntime* owned = User().GetUnlockedMonter(monsterCards.at(index));
    if (!owned) return card.Clear();
    card.Init(owned->id, owned->level, owned->uniqueID);
    // Has to follow Init, which hides the mark.
    card.selectCard->SetActive(IsPlaced(owned->uniqueID));
    // A reused card still carries its last connection. Without clearing it, one tap would run
    // OnClickCard twice, placing the monster and taking it off again.
    card.clicked.Clear();
    card.clicked.Connect([this, &card] { OnClickCard(card.uniqueId); });
}

// Touches only the cards in view; the others get their mark from BindCard when they scroll in.
void PickupMonsterInTowerPanel::ShowSelectionMarks() {
    for (const auto& [index, item] : cardRoot->AllShown()) {
        auto& card = item->Get<MonsterCardTowerPickup>();
        card.selectCard->SetActive(IsPlaced(card.uniqueId));
    }
}

// Each tap on the highlighted card calls this again with the next step. With two monsters in the
// list, steps 0 and 1 point at cards and step 2 at Ready.
void PickupMonsterInTowerPanel::Teach(int step) {
    TutUI& tut = *GuiManager::Instance()->tut;
    // The lesson's cards lie in the first row, which is in view while the lesson covers the grid.
    const int steps = std::min<int>(kLessonCards, monsterCards.size());
    const Object* card = step < steps ? cardRoot->Shown(step) : nullptr;
    choosingForLesson_ = card != nullptr;
    // Reads choosingForLesson_ to set the Ready button, so it has to come after the line above.
    UpdateInfo();
    if (card) {
        const auto next = [this, step] { Teach(step + 1); };
        // Ready waits for the whole team, so once one is placed the hint counts those still to choose.
        const int left = steps - step;
        const std::string hint = step == 0   ? "First choose a monster to start the battle!"
                                 : left == 1 ? "Good! Now choose 1 more monster."
                                             : fmt::format("Good! Now choose {} more monsters.", left);
        return tut.Show(card->Get<MonsterCardTowerPickup>().button, next, hint, kLessonTextPivot);
    }
    TowerScreen::ReachLesson(3);
    const auto finish = [] {
        // Set only at the end, so a player who leaves midway gets the lesson from its first step
        // at the next opening.
        DataManager::InstanceOtherDataRuntime().tutTowerDone = true;
        TowerScreen::ReachLesson(4);
    };
    tut.Show(readyBtn, finish, "Now you can start the battle!", kLessonTextPivot);
}

void PickupMonsterInTowerPanel::UpdateInfo() {
    std::int64_t power = 0;
    int placed = 0;
    for (const int uniqueId : playerCards) {
        const UserMonsterDataRuntime* owned = User().GetUnlockedMonter(uniqueId);
        // An empty slot holds -1 and finds no monster, so it adds neither power nor to the count.
        if (!owned) continue;
        power += PowerOf(EnemyDataConfig::Monster{owned->id, owned->level});
        ++placed;
    }
    monsterText->SetText(fmt::format("Your monster <color=green>({}/{})</color>",
                                     User().UnlockedMonstersCount() - placed, kTowerSlotCount));
    // While the lesson leads from card to card, Ready takes no tap and looks it.
    readyBtn->interactable = placed > 0 && !choosingForLesson_;
    powerPlayerTxt->SetText(DataManager::FormatNumber(power));
}

bool PickupMonsterInTowerPanel::IsLocked(int slot) const {
    return std::ranges::count(listLock, slot) > 0;
}

// Gives the lowest slot that is both empty and open, or -1 when the team is full.
int PickupMonsterInTowerPanel::GetIndexCardToPickup() const {
    for (int slot = 0; slot < kTowerSlotCount; ++slot) {
        if (playerCards[slot] < 0 && !IsLocked(slot)) return slot;
    }
    return -1;
}

bool PickupMonsterInTowerPanel::IsPlaced(int uniqueId) const {
    // Empty slots hold -1, so without the first test an id of -1 would count as placed.
    return uniqueId >= 0 && std::ranges::count(playerCards, uniqueId) > 0;
}

void PickupMonsterInTowerPanel::OnClickCard(int uniqueId) {
    // While a monster is held its slot must not change, as the release still uses that index.
    if (indexMonsterSelect >= 0) return;
    if (IsPlaced(uniqueId)) return DeselectCard(uniqueId);
    const int slot = GetIndexCardToPickup();
    if (slot < 0) return;
    SelectCard(uniqueId, slot);
    // Played here and not in SelectCard, so that restoring the saved team on opening stays silent.
    monsterPlayer[slot]->PlayVoiceSfx();
}

// Expects a monster that the user owns and a slot that is free and open; the callers check this.
// The marks and the totals are read from playerCards, so they are refreshed last.
void PickupMonsterInTowerPanel::SelectCard(int uniqueId, int slot) {
    const UserMonsterDataRuntime& owned = *User().GetUnlockedMonter(uniqueId);
    User().AddMonsterLineupTower(uniqueId, slot);
    playerCards[slot] = uniqueId;
    monsterPlayer[slot] = Stage().SpawnMonsterPlayerTower(owned.id, owned.level, slot);
    FaceThePlayer(*monsterPlayer[slot]);
    Field().ShowAddMark(slot, false);
    ShowSelectionMarks();
    UpdateInfo();
}

void PickupMonsterInTowerPanel::DeselectCard(int uniqueId) {
    // The slot is looked up in the saved line-up, so the monster may be removed from there only
    // afterwards.
    if (const int slot = User().IsLineupContainTower(uniqueId); slot >= 0) {
        playerCards[slot] = -1;
        Field().ShowAddMark(slot, true);
        monsterPlayer[slot]->EndBattle();
        // Empties the slot as it hands the body over, so that LateUpdate puts no label on a
        // despawned monster.
        Pool::Despawn(std::exchange(monsterPlayer[slot], nullptr));
    }
    User().RemoveMonsterLineupTower(uniqueId);
    ShowSelectionMarks();
    UpdateInfo();
}

void PickupMonsterInTowerPanel::OnClickType(int id) {
    if (static_cast<TowerType>(id) == type) return;
    ChangeTypeMonster(static_cast<TowerType>(id));
    AudioManager::Instance()->PlaySoundBtnClick();
}

void PickupMonsterInTowerPanel::ChangeTypeMonster(TowerType tab) {
    type = tab;
    monsterCards.clear();
    for (const UserMonsterDataRuntime* owned : User().UnlockedMonstersSort()) {
        if (tab == TowerType::All || towers::GetTypeByID(owned->id) == tab) monsterCards.push_back(owned->uniqueID);
    }
    noCards_->SetActive(monsterCards.empty());
    cardRoot->Owner().Get<ui::ScrollView>().SetOffset({0, 0});
    // The ids must be in place before the count is set, as BindCard looks each card up by its
    // index in them.
    cardRoot->SetCount(static_cast<int>(monsterCards.size()));
}

void PickupMonsterInTowerPanel::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    std::vector<MonsterController*> fighters;
    for (const Ref<MonsterController>& enemy : Stage().currentMonsterEnemyCurs) fighters.push_back(enemy.Get());
    for (const Ref<MonsterController>& placed : monsterPlayer) fighters.push_back(placed.Get());
    // Empty slots leave nulls in the list, which are taken out before the labels are placed.
    std::erase(fighters, nullptr);
    labels_.Place(*camera, fighters);
}

void PickupMonsterInTowerPanel::Update() {
    // The release is tested first, so the frame that ends a drag doesn't also move the monster. A
    // release with nothing held does no harm, as UnSelectMonster returns early. A new grab needs
    // an interactable panel and no lesson on screen.
    if (Input::PointerReleased()) {
        UnSelectMonster();
    } else if (indexMonsterSelect >= 0) {
        DragMonster();
    } else if (Input::PointerPressed() && canvasGroup->interactable && !GuiManager::Instance()->tut->IsActive()) {
        SelectMonster();
    }
}

void PickupMonsterInTowerPanel::SelectMonster() {
    const Ray ray = PointerRay();
    float nearest = kGrabRadius;
    for (int slot = 0; slot < kTowerSlotCount; ++slot) {
        const Vec3 chest = SlotPosition(slot) + kUp * kGrabHeight;
        // The length of the cross product is the chest's distance from the ray, given a direction
        // of length 1. A chest at (0.3, 0, 5) from the origin of a ray along z misses by 0.3,
        // which is within the grab radius. The limit shrinks with each hit, so the closest monster
        // wins.
        const float miss = glm::length(glm::cross(chest - ray.origin, ray.direction));
        if (playerCards[slot] < 0 || miss >= nearest) continue;
        nearest = miss;
        indexMonsterSelect = indexMonsterTarget = slot;
    }
    if (indexMonsterSelect < 0) return;
    Log::Debug("Hit: {}", indexMonsterSelect);
    isMove = false;
    screenPosition = Input::PointerPosition();
    // Remembers how far from the slot the finger touched the ground, so that the monster doesn't
    // jump to the finger when the drag begins.
    offset = GroundUnderPointer() - SlotPosition(indexMonsterSelect);
    monsterPlayer[indexMonsterSelect]->Owner().Translate(kUp * offsetY);
}

void PickupMonsterInTowerPanel::DragMonster() {
    // Once set it stays set until the next grab, so bringing the finger back to its start doesn't
    // turn the drag into a tap.
    isMove = isMove || glm::distance(Input::PointerPosition(), screenPosition) > kTremblePixels;
    if (!isMove) return;
    const Vec3 feet = GroundUnderPointer() - offset;
    monsterPlayer[indexMonsterSelect]->Owner().SetPosition(feet + kUp * offsetY);
    // Its own slot is the default, so a release away from every slot puts the monster back.
    indexMonsterTarget = indexMonsterSelect;
    for (int slot = kTowerSlotCount - 1; slot >= 0; --slot) {
        const Vec3 gap = feet - SlotPosition(slot);
        // The limit is compared with a squared distance: a gap of 0.5 counts as 0.25. The loop
        // runs downwards, so where two slots are in reach the lower one wins.
        if (!IsLocked(slot) && glm::dot(gap, gap) < distanceCheckMonsterTarget) indexMonsterTarget = slot;
    }
    Field().MarkTarget(indexMonsterTarget);
}

void PickupMonsterInTowerPanel::UnSelectMonster() {
    // Both indices are cleared before anything else, so every way out leaves no monster held.
    const int from = std::exchange(indexMonsterSelect, -1);
    const int to = std::exchange(indexMonsterTarget, -1);
    if (from < 0) return;
    Field().MarkTarget(-1);
    // A press without a drag takes the monster off the field.
    if (!isMove) return DeselectCard(playerCards[from]);

    User().SwapMonsterLineupTower(from, to);
    std::swap(playerCards[from], playerCards[to]);
    std::swap(monsterPlayer[from], monsterPlayer[to]);
    // After the swap either slot may be empty and needs its add mark back. When from and to are
    // the same, the swaps change nothing and this just sets the monster down again.
    for (const int slot : {from, to}) {
        Field().ShowAddMark(slot, playerCards[slot] < 0);
        if (!monsterPlayer[slot]) continue;
        monsterPlayer[slot]->Owner().SetPosition(SlotPosition(slot));
        FaceThePlayer(*monsterPlayer[slot]);
    }
    AudioManager::Instance()->PlaySoundSFX("pop");
}

void PickupMonsterInTowerPanel::OnClickReady() {
    if (!readyBtn->interactable || indexMonsterSelect >= 0) return;
    SetActive(false);
    Field().ClearForFight();
    const TowerScreen& tower = TowerScreen::Current();
    FirebaseManager::Instance()->TowerLevelStart(tower.EventName(), tower.floorIntCur);
    // The ticket is spent only here, so leaving through the back button costs none.
    towers::AddTickets(tower.type, -1);

    AudioManager& audio = *AudioManager::Instance();
    audio.PlaySoundBtnClick();
    audio.PlayBattleMusicBG(AudioManager::MUSIC_TYPE::NORMAL);
    audio.SetBGMusicVolumn(kBattleMusicVolume);
    Stage().cameraController->SetTowerCamera();
    for (int slot = 0; slot < kTowerSlotCount; ++slot) {
        if (monsterPlayer[slot]) FaceTheEnemy(*monsterPlayer[slot], slot);
    }
    // Passed with the nulls of the empty slots, so each monster's place in the list is still its
    // slot.
    Stage().AddMonsterPlayerToList({monsterPlayer.begin(), monsterPlayer.end()});
    BattleState::Screen().ShowIngameTowerPanel();
}

void PickupMonsterInTowerPanel::OnClickBack() {
    AudioManager::Instance()->PlaySoundBtnClose();
    GameplayManager::Instance()->ReturnFromBattle();
}

}  // namespace wt
