/*
 * Declares the new game's opening screen, whose code is split in two: the Widget methods build the
 * panels and fill the references below, and the handlers and ShowStep work on those references.
 * The layout therefore has to be built before the screen is enabled, because OnEnable uses them
 * straight away.
 */
#pragma once

#include <string>
#include <vector>

#include "game/ui/kit/fwd.h"
#include "game/world/creation/choices.h"

namespace wt {

/// The row of starters, between two arrows that step through it.
class ChooseMonsterPanel : public Component {
public:
    std::vector<Ref<ui::Button>> buttons;
    // Index into the starters; 1 is Fire, in step with the screen's own first choice.
    int currentIndex = 1;

    void OnCLick_ChooseTheLeft() { Step(-1); }
    void OnCLick_ChooseTheRight() { Step(1); }

private:
    void Step(int direction);
};

/// The first screen of a new game: gender, look, starter and name, a step each. Nothing is stored before Play.
class CustomizeScreen : public Component {
public:
    kit::Widget Layout();

    void OnClick_Male() { ChooseGender(creation::kMale); }
    void OnClick_Female() { ChooseGender(creation::kFemale); }
    void OnClick_SelectPlayer(int iconIndex);
    void OnSelect_Color(int colorIndex);
    void OnSelect_Monster(int id);
    void OnClick_RandomName();
    void OnNameChanged(const std::string& text);
    void OnClick_Next();
    void OnClick_Back();
    void OnClick_Play();

private:
    // The values index steps, panels and the table of step texts; kStepCount sets the number of
    // dots.
    enum Step : int { kGenderStep, kLookStep, kMonsterStep, kNameStep, kStepCount };

    void OnEnable() override;

    kit::Widget Header();
    kit::Widget GenderPanel();
    kit::Widget LookPanel();
    kit::Widget MonsterPanel();
    kit::Widget NamePanel();
    kit::Widget LetsGoPanel();

    void ShowStep(int step);
    void ChooseGender(int gender);
    void RefreshLooks();
    void RefreshButtons();
    void StoreChoices() const;

    Ref<Object> mainPanel, letGoPanel;
    Ref<Object> backBtn, nextBtn, playBtn;
    Ref<ui::Text> title;
    std::vector<Ref<Object>> steps, panels;  ///< By step.
    // Highlights, by gender, look, colour and starter in that order of lists; an index into one is
    // the index of its card.
    std::vector<Ref<Object>> genderSelections, playerSelections, colorSelections, monsterSelections;
    std::vector<Ref<ui::Image>> playerIcons;
    Ref<ChooseMonsterPanel> monsterChoosePanel;
    Ref<Object> genderTapAreas;  ///< Over the avatars.
    Ref<ui::TextInput> nameInput;

    int currentStep = kGenderStep;
    int currentGender = creation::kMale;
    // An equipment id, not a card index; 0 until ChooseGender sets it.
    int currentSkin = 0;
    int currentColor = 0;
    // A species id, which OnSelect_Monster turns into a card index.
    int currentMonster = StarterID::Fire;
    // While it is empty, Play stays hidden.
    std::string currentName;
};

}  // namespace wt
