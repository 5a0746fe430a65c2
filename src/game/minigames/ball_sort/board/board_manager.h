#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/minigames/ball_sort/board/tube.h"
#include "game/minigames/ball_sort/levels/level_json.h"

namespace wt::ballsort {

class ThemeManager;
class UIController;

/// The feet of `tubeCount` tubes in board units: top row first, left to right.
std::vector<Vec2> TubePlaces(int tubeCount, int capacity);

/// The tubes and the rules: a ball goes into an empty tube, or onto its own colour where there is room.
class BoardManager : public BaseClass {
public:
    static inline Ref<BoardManager> INSTANCE;

    Ref<UIController> screen;
    Ref<ThemeManager> themeManager;
    Ref<Object> tutorialHand, ballContainer, tubeContainer;
    BallImage currentBallTheme;
    TubeImage currentTubeImage;

    int levelIndex = 1;  ///< A challenge leaves it as it is.
    int maxHeight = 0;   ///< Balls in a full tube.
    bool isSpecial = false;
    int step = 0;            ///< Lifting taps and moves since the level began; leads the first lesson.
    int addedTubeCount = 0;  ///< Ball slots bought for this level.
    std::vector<std::pair<int, int>> undoData;  ///< Source and target tube of each move, oldest first.
    std::vector<Ref<CaiLo>> listLo;
    Ref<Ball> currentBall;  ///< The lifted one.
    LevelJson levelData;

    kit::Widget Layout();

    /// These two leave the board as it is, and return false, when there is no such text.
    bool readData(int level);
    bool readDataSpecial(int challenge);
    void processFromData(const LevelJson& level);
    int getLevelIndex() const { return levelIndex; }
    void playLevel(int level);
    void nextLevel() { playLevel(levelIndex + 1); }
    /// Saves the level as done. Its prize is paid in the same step, so that a quit on the finish panel plays the
    /// level again instead of skipping it unpaid.
    void markCompleted();
    /// The challenge that belongs to the current level.
    void loadSpecial();
    void resetLevel();

    void onClickTube(CaiLo& tube);
    /// False when there is no move to take back.
    bool doUndo();
    bool canAddTube() const;
    /// Adds one ball slot, if the board has room: a new low tube, or one more in the tube that is still growing.
    void checkAddTube();

    void setBallTheme(const BallImage& theme);
    void setTubeTheme(const TubeImage& theme);
    static bool needHideBall(int level) { return level >= 5 && (level - 5) % 3 == 0; }
    /// The board as it stands, as a level text.
    std::string toLevelString() const;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override { fitToRoom(); }

    bool load(const std::string& text, bool special);
    Ball& generateBall();
    CaiLo& generateTube();
    void doHideBall();
    void doAddTube();
    void placeCot();
    void fitToRoom();
    void onStep();
    void putDownLiftedBall();
    void onMoved(CaiLo& source, CaiLo& target);
    void onTubeFinished(CaiLo& tube);
    void scheduleLevelEnd();

    Ref<Object> table_;  // Holds the tubes, and is scaled to the room that the screen leaves.
    Vec2 contentMin_{0}, contentMax_{1};
    bool levelEndDue_ = false;
};

}  // namespace wt::ballsort
