#pragma once

#include <vector>

#include "game/minigames/ball_sort/board/motion.h"
#include "game/minigames/ball_sort/board/theme_images.h"
#include "game/ui/kit/fwd.h"

namespace wt::ballsort {

class BoardManager;
class CaiLo;

/// Canvas units to one unit of the board, which is about a ball's width.
inline constexpr float kUnit = 100;

class Ball : public Component {
public:
    int color = -1;
    BallImage ballImage;
    Ref<ui::Box> shell;
    Ref<ui::Image> image;
    Ref<Object> hide;  ///< The cover.
    Ref<CaiLo> tubeParent;
    bool isHide = false;

    kit::Widget Layout();

    void setBallTheme(const BallImage& theme);
    void setColor(int newColor);
    int getColor() const { return color; }
    void hideColor();
    void showColor();
    MoveComponent& getMove() const { return Owner().Get<MoveComponent>(); }
};

/// One tube. Its object stands at the middle of its foot.
class CaiLo : public BaseClass {
public:
    static constexpr int kHoverSlot = -1;
    static constexpr float ballDistance = 1.05f;

    TubeImage tubeSprites;
    int count = 0;                    ///< The board's capacity.
    int maxHeight = 0;                ///< What it holds now: an added tube grows up to `count`. 0 while not set.
    std::vector<Ref<Ball>> listBall;  ///< Bottom first.
    Ref<BoardManager> manager;
    int index = 0;
    Ref<ui::Image> glass;

    kit::Widget Layout();

    /// Takes the ball if the rules allow it.
    bool addBall(Ball& ball, bool animate);
    void doAddBall(Ball& ball, bool animate);
    void undoBall(Ball& ball) { doAddBall(ball, true); }
    /// Takes any colour, as long as there is room.
    void forceAddBall(Ball& ball);
    void removeBall(Ball& ball);
    /// Lifts the top ball and returns it; empty when there is none.
    Ref<Ball> upTopBall();
    void downTopBall();

    Ref<Ball> getBall(int slot) const { return slot >= 0 && slot < ballCount() ? listBall[slot] : nullptr; }
    Ref<Ball> topBall() const { return getBall(ballCount() - 1); }
    int ballCount() const { return static_cast<int>(listBall.size()); }
    /// Empty, or full of one colour.
    bool checkFinished() const;

    /// Also sets the height, when that is not set.
    void setCount(int capacity);
    void setMaxHeight(int height);
    bool canBeAdded() const { return maxHeight < count; }
    void add1MaxHeight() { setMaxHeight(maxHeight + 1); }
    void setTubeTheme(const TubeImage& theme);

    /// In the world. A slot outside the tube is the place above it.
    Vec3 ballPosition(int slot) const { return Owner().ToWorld(localBallPosition(slot)); }
    Vec3 topPosition() const { return ballPosition(kHoverSlot); }

private:
    Vec3 localBallPosition(int slot) const;
    MoveComponent& moveEndingAt(Ball& ball, int slot) const;
};

}  // namespace wt::ballsort
