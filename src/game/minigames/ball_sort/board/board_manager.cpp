/*
 * Runs the board of the ball sorting game: it builds tubes and balls from a level's text, turns
 * taps into moves, and finds out when the level is solved. The loading calls end in
 * processFromData, which rebuilds everything from the parsed level. After that onClickTube drives
 * the play, with currentBall as the lifted ball between two taps, and accepted moves go through
 * onMoved to the undo list and the check for the end. Tubes are known by their index in listLo,
 * which the undo list, the lesson and the layout share.
 */
#include "game/minigames/ball_sort/board/board_manager.h"

#include <algorithm>

#include "engine/io/json/record_json.h"
#include "engine/io/storage/prefs.h"
#include "engine/ui/ui.h"
#include "game/minigames/ball_sort/levels/level_string.h"
#include "game/minigames/ball_sort/screen/theme_manager.h"
#include "game/minigames/ball_sort/screen/ui_controller.h"
#include "game/ui/kit/kit.h"

namespace wt::ballsort {

using namespace kit;

namespace {

constexpr const char* kCompletedKey = "levelCompleted";
constexpr int kMostTubesToAddTo = 7;
constexpr float kConfettiDelaySeconds = 0.35f;
constexpr float kConfettiSeconds = 5;
constexpr float kLevelEndSeconds = 1;
constexpr float kMostZoom = 1.5f;
constexpr Vec3 kHandOffset{0.45f, -0.38f, 0};

Widget TubeConfetti(float height) {
    return Confetti().Do([=](Object& object) {
        object.SetLocalPosition({0, height, 0});
        object.Get<ui::Particles>().direction = {60, 120};
    });
}

}  // namespace

std::vector<Vec2> TubePlaces(int tubeCount, int capacity) {
    if (tubeCount == 1) return {Vec2(0)};
    std::vector<int> rows{tubeCount};
    if (tubeCount > 5) {
        const int top = std::max(4, (tubeCount + 1) / 2);
        rows = {top, tubeCount - top};
    }
    const float rowSpacing = capacity == 5 ? 7.5f : 6.5f;
    std::vector<Vec2> places;
    float y = rowSpacing * (rows.size() - 1) / 2 - 1.3f;
    for (const int inRow : rows) {
        const float spacing = inRow <= 3 ? 2.6f : inRow == 4 ? 2.3f : 1.7f;
        for (int i = 0; i < inRow; ++i) places.emplace_back(spacing * (i - (inRow - 1) / 2.0f), y);
        y -= rowSpacing;
    }
    return places;
}

Widget BoardManager::Layout() {
    const Widget hand = Widget("Hand").With(Icon("hand", 130).Bob(10)).Hidden().Into(tutorialHand);
    const Widget table =
        Widget("Table").With(Widget("Balls").Hidden().Into(ballContainer)).With(Widget("Tubes").Into(tubeContainer));
    return Widget("Board").With(table.With(hand).Into(table_)).Add<LevelString>();
}

// The themes have to be known before Start builds the first level, since new balls and tubes are
// dressed in them.
void BoardManager::Awake() {
    INSTANCE = this;
    currentBallTheme = themeManager->getCurrentBallImage();
    currentTubeImage = themeManager->getCurrentTubeImage();
}

// If the board is switched off during the wait for the level's end, the flag is still set, and the
// wait begins anew here.
void BoardManager::OnEnable() {
    if (levelEndDue_) scheduleLevelEnd();
}

void BoardManager::Start() {
    // The stored number is the last level completed, so 4 starts level 5; a negative one counts as
    // 0.
    playLevel(std::max(0, Prefs::GetInt(kCompletedKey)) + 1);
    Log::Debug("levelIndex {}", levelIndex);
}

bool BoardManager::readData(int level) {
    auto& store = Owner().Get<LevelString>();
    store.checkRequestPreLevel(level);
    screen->onLevelChange(level);
    return load(store.readLevelString(level), false);
}

bool BoardManager::readDataSpecial(int challenge) {
    auto& store = Owner().Get<LevelString>();
    store.checkRequestPreChallenge(challenge);
    screen->onLevelSpecial();
    return load(store.readChallengeString(challenge), true);
}

// Empty text returns false and leaves the tubes and balls as they were. isSpecial is set before
// the build because doHideBall reads it.
bool BoardManager::load(const std::string& text, bool special) {
    if (text.empty()) return false;
    levelData = FromJson<LevelJson>(text);
    isSpecial = special;
    processFromData(levelData);
    return true;
}

void BoardManager::playLevel(int level) {
    levelEndDue_ = false;  // Or leaving a solved challenge would win the next level unplayed.
    levelIndex = level;
    addedTubeCount = 0;
    readData(level);
}

// Leaves levelIndex alone, so the ordinary level can be resumed after the challenge.
void BoardManager::loadSpecial() {
    addedTubeCount = 0;
    readDataSpecial(levelIndex / kLevelsPerChallenge);
}

// A retry of an ordinary level keeps the tubes added to it, as addedTubeCount is not cleared; a
// challenge loses them in loadSpecial.
void BoardManager::resetLevel() {
    if (isSpecial) return loadSpecial();
    readData(levelIndex);
}

void BoardManager::processFromData(const LevelJson& level) {
    step = 0;
    undoData.clear();
    currentBall = nullptr;
    // Past the lessons the first tube listed sets the capacity for the whole level, so the data
    // has to list a full one first.
    maxHeight = levelIndex > kLastLesson ? static_cast<int>(level.cots.at(0).hoops.size()) : kLessonCapacity;
    for (const auto& tube : listLo) tube->SetActive(false);
    tubeContainer->DestroyChildren();
    ballContainer->DestroyChildren();  // Those that did not fit their tube.
    listLo.clear();

    for (int i = 0; i < level.cotCount; ++i) {
        CaiLo& tube = generateTube();
        // A level may count more tubes than it lists; the rest start empty.
        if (i >= std::ssize(level.cots)) continue;
        for (const int color : level.cots[i].hoops) {
            Ball& ball = generateBall();
            ball.setColor(color);
            tube.forceAddBall(ball);
        }
    }
    // Waits until the tubes are filled, since which ball is on top decides what is hidden.
    doHideBall();
    placeCot();
    // Puts back the tubes that the player added before a retry. doAddTube does not touch the
    // count, so the loop ends where it should.
    for (int i = 0; i < addedTubeCount; ++i) doAddTube();
    onStep();
}

Ball& BoardManager::generateBall() {
    Ball& ball = TemplateOf<Ball>().Instantiate(ballContainer);
    ball.setBallTheme(currentBallTheme);
    return ball;
}

// The index is not set here but in placeCot, which has to follow before a tap or an undo can use
// it.
CaiLo& BoardManager::generateTube() {
    CaiLo& tube = TemplateOf<CaiLo>().Instantiate(tubeContainer);
    tube.Owner().name = fmt::format("Tube{}", listLo.size());
    tube.manager = this;
    tube.setTubeTheme(currentTubeImage);
    tube.setCount(maxHeight);
    listLo.emplace_back(tube);
    return tube;
}

void BoardManager::doHideBall() {
    if (isSpecial || !needHideBall(levelIndex)) return;
    for (const auto& tube : listLo) {
        // Leaves the last ball, the top one, in its colour: of four balls, slots 0 to 2 are
        // hidden.
        for (int slot = 0; slot < tube->ballCount() - 1; ++slot) tube->getBall(slot)->hideColor();
    }
}

// Needs at least one tube, as the bounds start from the first place. Has to run after each change
// in the number or height of tubes, to renew indexes, places and zoom.
void BoardManager::placeCot() {
    screen->SetInteractiveButtonTubes(canAddTube());
    const std::vector<Vec2> places = TubePlaces(static_cast<int>(listLo.size()), maxHeight);
    contentMin_ = contentMax_ = places.front();
    for (int i = 0; i < std::ssize(listLo); ++i) {
        listLo[i]->index = i;
        listLo[i]->Owner().SetLocalPosition(Vec3(places[i] * kUnit, 0));
        contentMin_ = glm::min(contentMin_, places[i]);
        contentMax_ = glm::max(contentMax_, places[i]);
    }
    // From the feet to the glass, with a lifted ball above it.
    contentMin_ -= Vec2(0.85f, 0.2f);
    contentMax_ += Vec2(0.85f, (maxHeight + 1) * CaiLo::ballDistance + 0.6f);
    fitToRoom();
}

void BoardManager::fitToRoom() {
    const Vec2 fit = Owner().Get<ui::Rect>().Size() / ((contentMax_ - contentMin_) * kUnit);
    const float zoom = std::min({fit.x, fit.y, kMostZoom});
    // The tighter of width and height sets the zoom. The shift then brings the middle of the
    // content to the origin: content from y = -2 to 6 has its middle at 2 and moves down by 2
    // units times the zoom.
    table_->SetLocalScale(zoom);
    table_->SetLocalPosition(Vec3((contentMin_ + contentMax_) * (-zoom * kUnit / 2), 0));
}

// In level 1 the hand points at tube 1 for the first tap and at tube 0 for the second; onClickTube
// accepts no other tube during these two steps.
void BoardManager::onStep() {
    const bool leading = levelIndex == 1 && step < 2;
    tutorialHand->SetActive(leading);
    if (leading) tutorialHand->SetLocalPosition(listLo.at(1 - step)->Owner().LocalPosition() + kHandOffset * kUnit);
}

void BoardManager::onClickTube(CaiLo& tube) {
    if (screen->isShowPopups()) return;
    if (levelIndex == 1 && step < 2 && tube.index != 1 - step) return;
    screen->onTouchTube();

    if (!currentBall) {
        currentBall = tube.upTopBall();
        ++step;
        return onStep();
    }
    // Taken before addBall, because onMoved needs the tube that the ball came from.
    CaiLo& source = *currentBall->tubeParent;
    if (&source == &tube) return putDownLiftedBall();
    if (tube.addBall(*currentBall, true)) return onMoved(source, tube);
    // The tube refused the ball, so the tap counts as a new choice: the old ball goes down and
    // this tube's top ball is lifted instead.
    putDownLiftedBall();
    currentBall = tube.upTopBall();
}

void BoardManager::putDownLiftedBall() {
    if (currentBall) currentBall->tubeParent->downTopBall();
    currentBall = nullptr;
}

void BoardManager::onMoved(CaiLo& source, CaiLo& target) {
    // Indexes stay valid for undo because added tubes go to the end of the list.
    undoData.emplace_back(source.index, target.index);
    ++step;
    onStep();
    if (const Ref<Ball> uncovered = source.topBall()) uncovered->showColor();
    currentBall = nullptr;
    if (target.checkFinished()) onTubeFinished(target);
}

void BoardManager::onTubeFinished(CaiLo& tube) {
    screen->onFinishTube();
    for (const auto& ball : tube.listBall) ball->showColor();
    Log::Debug("Tube Finished");
    tube.doSmthAfter(kConfettiDelaySeconds, [&tube] {
        Object& confetti = TubeConfetti(tube.maxHeight * CaiLo::ballDistance * kUnit).BuildIn(tube);
        Tweens::After(&confetti, kConfettiSeconds, [&confetti] { confetti.Destroy(); });
    });

    // The level is solved when no tube on the board fails the check, the empty and added ones
    // included.
    for (const auto& other : listLo) {
        if (!other->checkFinished()) return Log::Debug("Tube Not Finished at {}", other->index);
    }
    Log::Debug("next level ");
    levelEndDue_ = true;
    scheduleLevelEnd();
}

void BoardManager::scheduleLevelEnd() {
    doSmthAfter(kLevelEndSeconds, [this] {
        // Clearing the flag lets one of several waits through, and playLevel cancels a pending one
        // by clearing it too.
        if (!std::exchange(levelEndDue_, false)) return;
        screen->onFinishLevel();
    });
}

// Challenges are left out, as they are played under the index of an ordinary level.
void BoardManager::markCompleted() {
    if (isSpecial) return;
    Prefs::SetInt(kCompletedKey, levelIndex);
    Prefs::Save();
}

bool BoardManager::doUndo() {
    if (undoData.empty()) return false;
    putDownLiftedBall();
    const auto [source, target] = undoData.back();
    undoData.pop_back();
    // Later moves have been undone already, so the ball of this move is on top of its target
    // again.
    listLo[source]->undoBall(*listLo[target]->topBall());
    return true;
}

// With seven tubes an eighth may still come; with eight, the last one can just be raised, for as
// long as it allows that.
bool BoardManager::canAddTube() const {
    return std::ssize(listLo) <= kMostTubesToAddTo || listLo.back()->canBeAdded();
}

void BoardManager::checkAddTube() {
    Log::Debug("CheckAddCot");
    if (!canAddTube()) return;
    ++addedTubeCount;
    doAddTube();
}

// Help comes in small steps: a new tube has room for one ball, and later calls raise it before
// another tube is begun.
void BoardManager::doAddTube() {
    if (CaiLo& last = *listLo.back(); last.canBeAdded()) {
        Log::Debug("Update old tube");
        if (currentBall && currentBall->tubeParent.Get() == &last) putDownLiftedBall();
        last.add1MaxHeight();
    } else {
        Log::Debug("Add new tube");
        generateTube().setMaxHeight(1);
    }
    placeCot();
}

// Kept for balls made later, and put on those already in the tubes.
void BoardManager::setBallTheme(const BallImage& theme) {
    currentBallTheme = theme;
    for (const auto& tube : listLo) {
        for (const auto& ball : tube->listBall) ball->setBallTheme(theme);
    }
}

void BoardManager::setTubeTheme(const TubeImage& theme) {
    Log::Debug("setTubeTheme {}", theme.id);
    currentTubeImage = theme;
    for (const auto& tube : listLo) tube->setTubeTheme(theme);
}

// Writes the board as it stands, added tubes included. Hidden balls are written with their real
// colour, and that they were hidden is not recorded.
std::string BoardManager::toLevelString() const {
    LevelJson level{levelIndex, levelData.colorCount, static_cast<int>(listLo.size()), {}};
    for (const auto& tube : listLo) {
        CotJson& cot = level.cots.emplace_back();
        for (const auto& ball : tube->listBall) cot.hoops.push_back(ball->color);
    }
    return ToJson(level);
}

}  // namespace wt::ballsort
