/*
 * Runs the steps in which a new player is put together, and hands the result to the game. ShowStep
 * is the hub: it switches dots, panels and title, sets the stage for the step and refreshes the
 * buttons. The handlers in between change the current choices, and show them on both the cards and
 * the stage. OnClick_Play writes the choices to the user data, ends the customize state and
 * schedules the start of play.
 */
#include "game/world/creation/customize_screen.h"

#include "engine/ui/ui.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/core/time/timer.h"
#include "game/services/analytics/firebase_manager.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/preview/character_view.h"
#include "game/world/creation/customize_state.h"
#include "game/world/creation/customize_view.h"

namespace wt {

using namespace creation;

namespace {

constexpr float kCentreSeconds = 0.3f;
constexpr float kHighlightSeconds = 0.25f;
constexpr float kUnchosenScale = 0.8f;
constexpr float kLetsGoSeconds = 4;  // After Play.
constexpr float kWalkingSeconds = 6.5f;

struct StepText {
    const char* title;
    bool FirstOpenEvent::*reported;
    const char* event;
};

// Indexed by step number, so the rows must keep the order of the Step enum.
constexpr StepText kSteps[] = {{"Who are you?", &FirstOpenEvent::genderScreen, "QRV_CP02"},
                               {"Pick your look", &FirstOpenEvent::chooseCharacterScreen, "QRV_CP03"},
                               {"Choose a partner", &FirstOpenEvent::chooseMonsterScreen, "QRV_CP04"},
                               {"What's your name?", &FirstOpenEvent::chooseNameScreen, "QRV_CP05"}};

CustomizeView& Stage() {
    return *GameplayManager::Instance()->characterView->customizeView;
}

void ShowOnly(const std::vector<Ref<Object>>& objects, int index) {
    // An index outside the list hides every object, which is harmless to the lookup as nothing is
    // read at that index.
    for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i == index);
}

/// Lights one card, and shrinks the others.
void Spotlight(const std::vector<Ref<Object>>& highlights, int index) {
    ShowOnly(highlights, index);
    for (int i = 0; i < std::ssize(highlights); ++i) {
        // The highlight is built inside its card, so its parent is what has to be scaled.
        Object* card = highlights[i]->Parent();
        // A quick second choice would otherwise leave the earlier scaling running against the new
        // one.
        Tweens::Kill(card);
        Tweens::Scale(card, i == index ? 1 : kUnchosenScale, kHighlightSeconds);
    }
}

}  // namespace

void CustomizeState::OnBegin() {
    GuiManager::Instance()->ShowCustomizeScreen();
}

void ChooseMonsterPanel::Step(int direction) {
    // Adding the count keeps the remainder from going negative: left of 0 is (0 - 1 + 3) % 3 = 2.
    // The click runs the card's own handler, which also updates currentIndex through
    // OnSelect_Monster.
    buttons.at((currentIndex + direction + kStarterCount) % kStarterCount)->Click();
}

void CustomizeScreen::OnEnable() {
    mainPanel->SetActive(true);
    letGoPanel->SetActive(false);
    Stage().Show();
    // Set before the colour, since OnSelect_Color ends in RefreshLooks, which takes its icons from
    // the current gender. The look itself is set when ShowStep reaches ChooseGender.
    currentGender = kMale;
    currentMonster = StarterID::Fire;
    OnSelect_Color(0);
    ShowStep(kGenderStep);
    AudioManager::Instance()->PlayOpeningMusic();
    Analytics::LogEvent("Checkpoint_Start_1");
}

void CustomizeScreen::ShowStep(int step) {
    // Next and Back pass the step plus or minus one unchecked; the clamp keeps it a valid index
    // for the lists and the texts below.
    currentStep = std::clamp<int>(step, kGenderStep, kNameStep);
    ShowOnly(steps, currentStep);
    ShowOnly(panels, currentStep);
    genderTapAreas->SetActive(currentStep == kGenderStep);
    title->SetText(kSteps[currentStep].title);
    // Both the single partner of the name step and the row of starters are cleared here, so that
    // moving either way leaves none behind from the step before.
    Stage().DespawnMonster();
    Stage().DespawnAllMonster();

    switch (currentStep) {
        case kGenderStep:
            Stage().ChangedPlayer(kFirstSkin[currentGender], currentGender);
            Stage().MoveToGenderPanel(currentGender);
            // Coming back to this step chooses the gender anew, which resets the look to the first
            // and draws a fresh name.
            ChooseGender(currentGender);
            break;
        case kLookStep:
            Stage().MoveToSelectionPanel(currentGender, kCentreSeconds);
            RefreshLooks();
            break;
        case kMonsterStep:
            Stage().HidePlayers();
            Stage().SpawnAllMonster();
            OnSelect_Monster(currentMonster);
            break;
        case kNameStep:
            Stage().MoveToSelectionPanel(currentGender, 0);
            Stage().SpawnMonster(currentMonster);
            // The field starts with the name drawn in ChooseGender, or with what the player has
            // made of it since.
            nameInput->SetText(currentName);
            break;
    }
    RefreshButtons();
    FirebaseManager::Instance()->ReportOnce(kSteps[currentStep].reported, kSteps[currentStep].event);
}

void CustomizeScreen::RefreshButtons() {
    backBtn->SetActive(currentStep > kGenderStep);
    nextBtn->SetActive(currentStep < kNameStep);
    playBtn->SetActive(currentStep == kNameStep && !currentName.empty());
}

void CustomizeScreen::ChooseGender(int gender) {
    AudioManager::Instance()->PlaySoundBtnSelect();
    currentGender = gender;
    // The look must change along with the gender, because RefreshLooks and OnClick_SelectPlayer
    // count from that gender's first id.
    currentSkin = kFirstSkin[gender];
    currentName = DataManager::GetNameByGender(gender == kMale);
    Stage().SelectGender(gender);
    Spotlight(genderSelections, gender);
}

void CustomizeScreen::RefreshLooks() {
    // The looks of a gender have consecutive ids, so an id less the first one is the card's index:
    // first + 2 lights card 2.
    const int first = kFirstSkin[currentGender];
    for (int i = 0; i < kLooksPerGender; ++i)
        playerIcons[i]->sprite = AssetManager::GetEquipmentAsset(first + i).Icon(currentColor);
    ShowOnly(playerSelections, currentSkin - first);
}

void CustomizeScreen::OnClick_SelectPlayer(int iconIndex) {
    AudioManager::Instance()->PlaySoundBtnSelect();
    currentSkin = kFirstSkin[currentGender] + iconIndex;
    Stage().ChangedPlayer(currentSkin, currentGender);
    RefreshLooks();
}

void CustomizeScreen::OnSelect_Color(int colorIndex) {
    currentColor = colorIndex;
    ShowOnly(colorSelections, colorIndex);
    Stage().SetSkinColor(colorIndex);
    // The icons are drawn in the chosen colour and have to be fetched again.
    RefreshLooks();
}

void CustomizeScreen::OnSelect_Monster(int id) {
    AudioManager::Instance()->PlaySoundBtnSelect();
    currentMonster = id;
    const int index = static_cast<int>(std::ranges::find(kStarters, id, &Starter::species) - kStarters.begin());
    // An id that is no starter is not found and gives index 3, one past the last card. Fire gives
    // 1, the middle card.
    if (index == kStarterCount) return;
    monsterChoosePanel->currentIndex = index;
    Stage().SelectStarter(index);
    Spotlight(monsterSelections, index);
}

void CustomizeScreen::OnClick_RandomName() {
    AudioManager::Instance()->PlaySoundBtnClick();
    // Called directly, so currentName holds the new name before it is copied into the field.
    OnNameChanged(DataManager::GetNameByGender(currentGender == kMale));
    nameInput->SetText(currentName);
}

void CustomizeScreen::OnNameChanged(const std::string& text) {
    currentName = text;
    RefreshButtons();
}

void CustomizeScreen::OnClick_Next() {
    AudioManager::Instance()->PlaySoundBtnClick();
    ShowStep(currentStep + 1);
}

void CustomizeScreen::OnClick_Back() {
    AudioManager::Instance()->PlaySoundBtnClose();
    ShowStep(currentStep - 1);
}

void CustomizeScreen::StoreChoices() const {
    UserDataRuntime& user = DataManager::InstanceUserData();
    user.AddMonster(currentMonster, 0);
    user.userName = currentName;
    user.currentColorID = currentColor;
    user.currentSkinID = user.defaultSkinID = currentSkin;
    user.bag.AddEquipment(currentSkin);
    // Has to follow AddMonster, as the follower is looked up among the user's monsters by its
    // unique id.
    user.currentMonsterFollow = user.GetFirstUnlockedMonster().uniqueID;
    DataManager::SetPlayerGender(currentGender == kMale);
    DataManager::SetPlayerFirstCritling(currentMonster);
}

void CustomizeScreen::OnClick_Play() {
    AudioManager::Instance()->PlaySoundBtnClick();
    StoreChoices();
    Stage().Hide();
    GameplayManager::Instance()->EndCustomizeState();

    mainPanel->SetActive(false);
    // The panel goes up with its content hidden, and the first timer reveals that content.
    letGoPanel->Child(0).SetActive(false);
    letGoPanel->SetActive(true);
    Timer::Schedule(this, kLetsGoSeconds, [this] {
        letGoPanel->Child(0).SetActive(true);
        GameplayManager::Instance()->ShowFirstTut();
    });
    // Both timers count from Play, so this comes 2.5 seconds after the caption appears.
    Timer::Schedule(this, kWalkingSeconds, [] { GameplayManager::Instance()->ChangeVehicleState(); });

    FirebaseManager::Instance()->ReportOnce(&FirstOpenEvent::map1Screen, "QRV_CP06");
    Analytics::LogEvent("Checkpoint_End_1", {{"Gender", currentGender == kMale ? "Male" : "Female"},
                                             {"Skin", currentSkin},
                                             {"Name", currentName},
                                             {"Monster", currentMonster}});
}

}  // namespace wt
