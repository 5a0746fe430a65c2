#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/minigames/ball_sort/board/theme_images.h"
#include "game/ui/kit/fwd.h"

namespace wt::ballsort {

class UIController;

/// In the order of the panel's tabs.
enum class ThemeKind { Ball, Tube, Background };

/// "BALL", "TUBE" or "BACKGROUND".
std::string NameOf(ThemeKind kind);

/// The picture of one theme.
class Thumb : public Component {
public:
    ThemeKind kind = ThemeKind::Ball;
    std::string id;
    Ref<ui::Button> button;

    kit::Widget Layout(const kit::Widget& picture);

    void doLock(bool locked) { lock_->SetActive(locked); }
    void doChoose(bool chosen) { chooseCover_->SetActive(chosen); }

private:
    Ref<Object> lock_, chooseCover_;
};

/// The theme panel: which balls, tubes and backgrounds the player owns and has chosen.
class ThemeManager : public Component {
public:
    static constexpr const char* kDefaultId = "DF";
    static constexpr int BALL_PRICE = 300;
    static constexpr int BG_PRICE = 1000;

    std::vector<BallImage> listBalls = BallThemes();
    std::vector<TubeImage> listTubes = TubeThemes();
    std::vector<BackgroundImage> listBGs = BackgroundThemes();
    Ref<UIController> screen;
    Ref<Object> nonBuy, canBuy;
    Ref<ui::Text> buyPrice;

    kit::Widget Layout(UIController* owner);

    /// The default theme stands in for a saved id that no theme has.
    const BallImage& getCurrentBallImage() const { return listBalls[chosenIndex(ThemeKind::Ball)]; }
    const TubeImage& getCurrentTubeImage() const { return listTubes[chosenIndex(ThemeKind::Tube)]; }
    const BackgroundImage& getCurrentBGImage() const { return listBGs[chosenIndex(ThemeKind::Background)]; }

    static bool isUnlocked(ThemeKind kind, const std::string& id);
    void doUnlock(ThemeKind kind, const std::string& id);
    /// Applies and saves a choice, locked or not.
    void choose(ThemeKind kind, const std::string& id);

    bool canGetReward() const { return !lockedIndices(ThemeKind::Tube).empty(); }
    /// Unlocks the next tube theme and returns a new thumb of it; empty when all are owned.
    Ref<Thumb> getReward();

    void clickTab(ThemeKind kind);
    void clickBuy();

private:
    struct Grid {
        Ref<Object> view, content;
        std::vector<Ref<Thumb>> thumbs;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void showPageTitle(bool shown);
    void LateUpdate() override { fitList(); }

    std::vector<std::string> ids(ThemeKind kind) const;
    int chosenIndex(ThemeKind kind) const;
    std::vector<int> lockedIndices(ThemeKind kind) const;
    Grid& grid(ThemeKind kind) { return grids_[static_cast<int>(kind)]; }
    void loadList(ThemeKind kind);
    kit::Widget pictureOf(ThemeKind kind, int index) const;
    Thumb& makeThumb(ThemeKind kind, int index, Object& parent) const;
    Thumb& award(ThemeKind kind, int index);
    void updateGold();
    /// Makes the list as tall as the tab's rows, or as the screen has room for: then it scrolls. Its rows are laid out
    /// only once the tab shows, so it looks again at each frame, and changes the list only when that differs.
    void fitList();

    std::array<Grid, 3> grids_;
    ThemeKind tab_ = ThemeKind::Ball;
    Ref<kit::TabBar> tabs_;
    Ref<ui::Text> tabName_, gold_, hint_;
    Ref<ui::Rect> listRoom_, window_;
};

}  // namespace wt::ballsort
