/*
 * Builds widgets, popups and small effects from the kit on a bare canvas, then steps the runtime
 * and checks where they are and what they reported. Input is fed as raw presses at a widget's
 * centre, and time advances only when a test runs the runtime. Many of the tests set the time
 * scale to zero, because these parts have to keep moving while the world stands still.
 */
#include "game/ui/kit/kit.h"

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/audio/mixer.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/system/inspect.h"
#include "engine/ui/system/shown.h"
#include "engine/ui/ui.h"
#include "game/services/rating/button_scale.h"
#include "game/ui/audio/audio_settings.h"
#include "game/ui/overlays/custom_notify_text.h"
#include "game/ui/overlays/fps_display.h"
#include "game/ui/overlays/title_panel.h"
#include "game/ui/popups/base_panel.h"
#include "game/ui/popups/base_popup.h"
#include "game/ui/rewards/appear_effect_gui.h"
#include "game/ui/rewards/fly_overs.h"
#include "game/ui/transitions/cloud_transition.h"

namespace wt {
namespace {

using namespace kit;

class KitTest : public testing::Test {
protected:
    // The canvas stays inactive until its frame is made, so nothing on it wakes half built.
    KitTest() {
        Object& canvas = Object::CreateInactive("Canvas");
        frame = MakeCanvas(canvas);
        canvas.SetActive(true);
    }

    template <class T>
    T& Build() {
        // The type of the chain depends on T, so the template keyword is needed for Get<T> to be
        // read as a template call.
        return Make<T>().BuildIn(frame).template Get<T>();
    }

    // Presses the widget's centre without asking whether anything blocks it, so a tap on a blocked
    // button is simply lost. It runs only 0.05 seconds, which lets a test tap in the middle of a
    // movement.
    void Tap(std::string_view name) {
        Input::Feed::Press(Ref(frame->FindDeep(name))->Get<ui::Rect>().WorldCenter());
        Input::Feed::Release();
        runtime.Run(0.05f);
    }

    Runtime runtime;
    Ref<Object> frame;
};

// Writes its hooks and its button's presses into one string, so a single comparison checks both
// which of them ran and in what order.
struct NotingPopup : BasePopup {
    Widget Layout() {
        return Popup(*this, {.title = "Notes"}, Button("Press").OnClick([this] { notes += "press "; }));
    }
    void OnPreShow() override { notes += "preShow "; }
    void OnAfterShow() override { notes += "afterShow "; }
    void OnPreClose() override { notes += "preClose "; }
    void OnAfterClose() override { notes += "afterClose "; }

    std::string notes;
};

TEST_F(KitTest, TheFrameAlwaysHoldsTheWholeDesignAndCoversTheScreen) {
    for (const IVec2& window : {IVec2(540, 960), IVec2(540, 1260), IVec2(720, 960)}) {
        Screen::SetWindowSize(window);
        auto& rect = frame->Get<ui::Rect>();
        // What the frame has beyond the design on each axis. The smaller of the two must be zero:
        // the design then fits exactly along one axis and is not cut along the other.
        const Vec2 spare = rect.Size() - Vec2(theme::kWidth, theme::kHeight);
        EXPECT_NEAR(std::min(spare.x, spare.y), 0, 0.5f);
        EXPECT_LT(glm::distance(rect.WorldArea().max, Vec2(window)), 0.5f);
    }
}

TEST_F(KitTest, IntoFindsObjectsComponentsPartsAndLists) {
    Ref<Object> button;
    Ref<ui::Text> verb;
    Ref<ui::Text> price;
    std::vector<Ref<ItemSlot>> slots;
    // Into without a name takes the object itself or the first matching component, with a name it
    // looks in that part, and with a vector it gathers every copy that Each makes.
    const Object& row = Row(PriceButton("Buy", "coin", "25").Hidden().Into(button).Into(verb).Into(price, "Price"),
                            Widget(), Each(3, [](int) { return Slot(); }).Into(slots))
                            .BuildIn(frame);
    // The button and three slots make four; the empty Widget() adds no child.
    EXPECT_EQ(row.ChildCount(), 4);
    EXPECT_EQ(button->name, "Buy");
    EXPECT_FALSE(button->IsActive());
    EXPECT_EQ(verb->GetText(), "Buy");
    EXPECT_EQ(price->GetText(), "25");
    EXPECT_EQ(slots.size(), 3u);
    // A part that does not exist is an error when the row is built, not a null reference found
    // later.
    EXPECT_THROW(Row().Into(verb, "Missing").BuildIn(frame), std::out_of_range);
}

// A few rows end their panel just under them; more than the room holds fill it and scroll.
TEST_F(KitTest, AListPanelEndsUnderItsLastRowWithinItsRoom) {
    for (const int rows : {3, 30}) {
        SCOPED_TRACE(rows);
        Object& page = Column(ListPanel(ScrollList(Each(rows, [](int) { return Plate(kWhite).Wide().Height(100); }))))
                           .Fill()
                           .BuildIn(frame);
        runtime.Run(0.1f);
        const Area room = page.FindDeep("ListRoom")->Get<ui::Rect>().WorldArea();
        const Area panel = page.FindDeep("ListRoom")->Child(0).Get<ui::Rect>().WorldArea();
        const Area last = page.FindDeep("Content")->Children().back()->Get<ui::Rect>().WorldArea();
        EXPECT_FLOAT_EQ(panel.max.y, room.max.y);
        if (rows == 3) {
            EXPECT_GT(last.min.y, panel.min.y);
            // The gap under the third row must be less than 100 design units, one row's height.
            // DesignScale turns that into the pixels of the world areas.
            EXPECT_LT(last.min.y - panel.min.y, 100 * ui::DesignScale());
        } else {
            EXPECT_FLOAT_EQ(panel.min.y, room.min.y);
        }
        page.Destroy();
        runtime.Step();
    }
}

TEST_F(KitTest, TabsTellOfTapsButNotOfSelectionByCode) {
    std::vector<int> taps;
    auto& bar = Tabs({"A", "B", "C"}, [&](int tab) { taps.push_back(tab); }).Width(900).BuildIn(frame).Get<TabBar>();
    // Selecting by code must not call back, so the list below holds only the tapped tab, index 2.
    bar.Select(1);
    Tap("C");
    EXPECT_EQ(taps, std::vector{2});
    EXPECT_EQ(bar.Selected(), 2);
}

TEST_F(KitTest, APopupRunsItsHooksInOrderWhileTimeStandsStillAndTakesNoTapsWhileMoving) {
    auto& popup = Build<NotingPopup>();
    EXPECT_FALSE(popup.IsActive());
    Time::SetScale(0);

    // Each callback runs right after the hook of the same moment: the first after OnPreShow, the
    // second after OnAfterShow.
    popup.Show([&] { popup.notes += "(pre) "; }, [&] { popup.notes += "(after) "; });
    runtime.Run(0.3f);
    // At 0.3 seconds the popup is still moving and this tap is lost. The next one comes at about
    // 0.65 seconds and counts, so the notes hold a single press.
    Tap("Press");
    runtime.Run(0.3f);
    Tap("Press");
    Tap("Close");
    runtime.Run(0.6f);

    EXPECT_EQ(popup.notes, "preShow (pre) afterShow (after) press preClose afterClose ");
    EXPECT_FALSE(popup.IsActive());
}

TEST_F(KitTest, ButtonsOnTheWorldFadeOutOfAPopupsWayAndBackWhileTimeStandsStill) {
    Ref<Object> side, dim;
    // The dim layer alone plays the part of an open popup here; the column fades according to
    // whether it is showing.
    Layer(Column(Button("Shop")).Add<GivesWayToPopups>().Into(side), Dim().Hidden().Into(dim)).BuildIn(frame);
    Time::SetScale(0);
    runtime.Step();
    const auto alpha = [&] { return side->Get<ui::Group>().alpha; };
    EXPECT_EQ(alpha(), 1);

    dim->SetActive(true);
    runtime.Run(0.05f);
    EXPECT_GT(alpha(), 0.3f) << "no popping out of sight at once";
    EXPECT_LT(alpha(), 1);
    // The fade has to be complete 0.25 seconds after the dim layer appeared, and the way back
    // takes no longer.
    runtime.Run(0.2f);
    EXPECT_EQ(alpha(), 0);

    dim->SetActive(false);
    runtime.Run(0.05f);
    EXPECT_GT(alpha(), 0);
    EXPECT_LT(alpha(), 0.7f) << "nor back at once";
    runtime.Run(0.2f);
    EXPECT_EQ(alpha(), 1);
}

TEST_F(KitTest, APopupShownAgainWhileItClosesStaysOpen) {
    auto& popup = Build<NotingPopup>();
    popup.Show();
    runtime.Run(0.6f);
    popup.Close();
    runtime.Run(0.2f);
    // This comes 0.2 seconds into the closing. The closing's last hook must still run before the
    // new opening's first, so that each opening is paired with a close.
    popup.Show();
    // Longer than the closing had left, so a leftover of it would hide the popup by now.
    runtime.Run(1);
    EXPECT_TRUE(popup.IsActive());
    EXPECT_EQ(popup.popupPanel->LocalScale(), kOne);
    EXPECT_EQ(popup.notes, "preShow afterShow preClose afterClose preShow afterShow ");
}

TEST_F(KitTest, APopupShrinksOnAScreenNarrowerThanItsReference) {
    Screen::SetWindowSize({540, 1170});
    auto& popup = Build<NotingPopup>();
    // The screen's aspect is 540 / 1170 = 0.4615, and 0.4615 / 0.5625 = 0.82 is the expected
    // scale. Only the depth keeps its full size.
    popup._referenceAspect = 0.5625f;
    popup.Show();
    runtime.Run(0.6f);
    EXPECT_NEAR(popup.popupPanel->LocalScale().x, 0.82f, 0.005f);
    EXPECT_EQ(popup.popupPanel->LocalScale().z, 1);
}

TEST_F(KitTest, APanelBlocksTapsUntilItsSubclassSaysThatItIsShown) {
    // Does nothing in OnPreShow and so never sets IsShow, which leaves the panel waiting until the
    // test sets it by hand.
    struct SlowPanel : BasePanel {
        Widget Layout() { return Layer(Dim().Into(_blockPanel)).Hidden(); }
        void OnPreShow() override {}
    };
    auto& panel = Build<SlowPanel>();
    bool shown = false;
    panel.Show({}, [&] { shown = true; });
    // A whole second changes nothing: the panel waits for the flag, not for a length of time.
    runtime.Run(1);
    EXPECT_TRUE(!shown && panel._blockPanel->IsActive());

    panel.IsShow = true;
    runtime.Step();
    EXPECT_TRUE(shown && !panel._blockPanel->IsActive());

    panel.Close();
    runtime.Step();
    EXPECT_FALSE(panel.IsActive());
}

TEST_F(KitTest, CloudsThatAreCalledBackCloseFromWhereTheyAre) {
    auto& clouds = Build<CloudTransition>();
    clouds.FadeIn();
    runtime.Run(1.1f);
    // This parting is cut off after 0.5 seconds by the next FadeIn. Its callback must be dropped
    // for good, so not even the later, completed parting may run it.
    clouds.FadeOut([] { ADD_FAILURE() << "the parting was called off"; });
    runtime.Run(0.5f);
    bool closed = false;
    clouds.FadeIn([&] { closed = true; });
    runtime.Run(1.1f);
    EXPECT_TRUE(closed && clouds.IsActive());
    EXPECT_EQ(clouds.left->LocalPosition().x, -250);

    clouds.FadeOut();
    runtime.Run(1.1f);
    EXPECT_FALSE(clouds.IsActive());
}

TEST_F(KitTest, APressEffectLetsGoWhileTheFingerIsOffItsButton) {
    Object& button = Button("Press").At(Anchor::Center).OnClick([] {}).Add<ButtonScale>().BuildIn(frame);
    const Vec2 center = button.Get<ui::Rect>().WorldCenter();
    const float pressed = button.Get<ButtonScale>().pressedScale;
    // Gives the effect 0.3 seconds to finish, so each check compares a resting scale and not one
    // on its way.
    const auto settledScale = [&] {
        runtime.Run(0.3f);
        return button.LocalScale().x;
    };
    Time::SetScale(0);
    Input::Feed::Press(center);
    EXPECT_FLOAT_EQ(settledScale(), pressed);
    // The finger stays down but leaves the button, which has to grow back; returning without a new
    // press shrinks it again.
    Input::Feed::Move({1, 1});
    EXPECT_FLOAT_EQ(settledScale(), 1);
    Input::Feed::Move(center);
    EXPECT_FLOAT_EQ(settledScale(), pressed);
    Input::Feed::Release();
    EXPECT_FLOAT_EQ(settledScale(), 1);
}

TEST_F(KitTest, LogarithmicVolumeSlidersStayFiniteAtZero) {
    auto& settings = Build<AudioSettings>();
    settings.musicSlider->SetValue(0.1f);
    settings.sfxSlider->SetValue(0);
    // A level of 0.1 gives 20 * log10(0.1) = -20 dB. At zero the logarithm would be minus
    // infinity, so the result is held at -80, the value for 0.0001.
    EXPECT_NEAR(Mixer::Decibels(AudioGroup::Music), -20, 0.01f);
    EXPECT_NEAR(Mixer::Decibels(AudioGroup::Effects), -80, 0.01f);
}

TEST_F(KitTest, GroupsAppearInTurnAndEndAtHomeEvenWhenInterrupted) {
    std::vector<Ref<ui::Group>> groups;
    // Into appends to the list in building order, so groups[0] is the card at 200 and groups[1]
    // the one at -200.
    const auto card = [&](float y) { return Stack().Size(100).At(Anchor::Center, 0, y).Alpha(1).Into(groups); };
    Object& list = Layer(card(200), card(-200)).Hidden().BuildIn(frame);
    // The effect is added while the list is inactive, so its components are set before it first
    // wakes.
    list.Add<AppearEffectGUI>().components = groups;
    const auto heightOf = [&](int i) { return groups[i]->Owner().Get<ui::Rect>().AnchoredPosition().y; };

    list.SetActive(true);
    runtime.Run(0.1f);
    EXPECT_GT(groups[0]->alpha, 0);
    EXPECT_EQ(groups[1]->alpha, 0);
    // The second card is still waiting its turn, 100 below its home at -200.
    EXPECT_FLOAT_EQ(heightOf(1), -300);

    // Interrupts the entrance while the cards are displaced. If their homes were read anew from
    // where they stand, the second card would end at -300 instead of -200.
    list.SetActive(false);
    list.SetActive(true);
    runtime.Run(0.6f);
    EXPECT_FLOAT_EQ(heightOf(0), 200);
    EXPECT_FLOAT_EQ(heightOf(1), -200);
    EXPECT_EQ(groups[1]->alpha, 1);
}

TEST_F(KitTest, AFlockLandsOnItsTargetAndVanishes) {
    auto& panel = Build<CollectionPanel>();
    panel.ShowCoin({100, 100, 0});
    runtime.Run(0.25f);
    EXPECT_EQ(std::ranges::count_if(panel.coin.items, [](const auto& piece) { return piece->IsActive(); }), 3);
    runtime.Run(3);
    for (const auto& piece : panel.coin.items) {
        EXPECT_FALSE(piece->IsActive());
        EXPECT_LT(glm::distance(piece->Position(), panel.coin.target->Position()), 0.5f);
    }
}

TEST_F(KitTest, AMoverIsReusedOnceItHasLandedAndNeverSendsMorePiecesThanItHas) {
    Object& layer = Layer({}).BuildIn(frame);
    auto& flocks = layer.Add<CollectionGUI>();
    flocks.coinTarget = frame;
    flocks.coinSprite = "coin";
    flocks.ShowCoin(100, 100, 1000);
    // The first flock is still flying, so this one needs a mover of its own, the second child.
    // After both have landed, the third call must find a free one and add none.
    flocks.ShowCoin(100, 100, 1);
    EXPECT_EQ(layer.ChildCount(), 2);
    runtime.Run(8);
    EXPECT_TRUE(ui::VisibleItems().empty());
    flocks.ShowCoin(100, 100, 1);
    EXPECT_EQ(layer.ChildCount(), 2);
}

// A battle's choice of fighters and its pause stop the world, and a toast may be raised there.
TEST_F(KitTest, AToastComesAndGoesWhileTheWorldStands) {
    auto& toast = Build<CustomNotifyText>();
    Time::SetScale(0);
    toast.SetActive(true);
    runtime.Run(0.5f);
    EXPECT_GT(toast.text->alpha, 0.5f);
    // Two seconds after it appeared the toast has to be gone, although no scaled time has passed.
    runtime.Run(1.5f);
    EXPECT_FALSE(toast.IsActive()) << "a toast that stays drops every polite one after it";
    Time::SetScale(1);
}

TEST_F(KitTest, TheFrameRateReadoutSettlesOnRealTime) {
    auto& readout = Build<FPSDisplay>();
    Time::SetScale(0);
    runtime.Run(2);
    // A frame of 1/60 second is 16.7 ms. A readout that used scaled time would measure nothing
    // here.
    EXPECT_TRUE(readout.Owner().Get<ui::Text>().GetText().starts_with("16.7 ms (60 fps)"));
}

TEST_F(KitTest, ATitleBannerMakesItsEntranceEachTimeItsPanelIsShown) {
    // The 0.5 is the delay before the banner enters: it is still hidden at 0.4 seconds and playing
    // its first animation at 0.7.
    auto& title =
        Make<TitlePanel>("Victory!", theme::kGold, TitlePanel::kWindowScale, 0.5f).BuildIn(frame).Get<TitlePanel>();
    // What the banner plays, or "hidden".
    const auto showing = [&]() -> std::string_view {
        const bool shown = title.skeletonAnimation->Owner().IsActiveInHierarchy();
        return shown ? title.skeletonAnimation->CurrentState() : "hidden";
    };
    for (const bool forgotten : {false, true}) {
        SCOPED_TRACE(forgotten ? "with the banner found among its children" : "with the banner set");
        title.Owner().SetActive(false);
        // Cleared while the panel is off, so waking it has to find the banner among the children
        // again.
        if (forgotten) title.skeletonAnimation = nullptr;
        title.Owner().SetActive(true);
        ASSERT_TRUE(title.skeletonAnimation);
        EXPECT_EQ(showing(), "hidden");
        runtime.Run(0.4f);
        EXPECT_EQ(showing(), "hidden");
        runtime.Run(0.3f);
        EXPECT_EQ(showing(), title.anim1);
        runtime.Run(title.timeBetween + 0.1f);
        EXPECT_EQ(showing(), title.anim2);
    }
    EXPECT_TRUE(title.Owner().FindDeep("Sparkles"));
    // The sober mood is what leaves the sparkles out; the first title, built without naming a
    // mood, has them.
    const Object& loss = Make<TitlePanel>("Defeated", theme::kNight, TitlePanel::kBannerScale,
                                          TitlePanel::kQuickEntranceSeconds, TitlePanel::Mood::Sober)
                             .BuildIn(frame);
    EXPECT_FALSE(loss.FindDeep("Sparkles")) << "a loss does not twinkle";
}

}  // namespace
}  // namespace wt
