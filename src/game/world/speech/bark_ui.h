#pragma once

#include <string>
#include <vector>

#include "engine/render/draw_list.h"

#include "game/ui/kit/fwd.h"

namespace wt {

class Camera;
class Collider;
class NpcController;
class WordWriting;

/// A speech bubble whose tail follows a point of the world. Its body stays on the screen.
class DialogBark : public Component {
public:
    static constexpr float kWordsSize = 44;
    /// Canvas units from the point that is followed to the bubble's near edge, and to the middle of its tail.
    static constexpr float kTailTop = 36;
    static constexpr float kTailMiddle = kTailTop + 3;

    Ref<ui::Rect> body;
    /// The mark that a tap moves on, shown once a line is typed out.
    Ref<ui::Rect> more;
    /// Hides the bubble, still in place, while its words wait for what lies over it to go.
    Ref<ui::Group> fade;
    /// The inked tail and the cream one over the bubble's outline.
    std::vector<Ref<ui::Rect>> tails;

    kit::Widget Layout();
    void SetFollow(ObjectArg point);
    /// What the bubble hangs over, while it shows.
    const Object* Follows() const { return Owner().IsActiveInHierarchy() ? m_follow.Get() : nullptr; }

private:
    void OnDisable() override;
    void LateUpdate() override;
    /// Sets the bubble above the point it follows, or below it with the tail turned up.
    void Hang(bool below);
    /// Whether the bubble, hung below its speaker's feet, lies clear of the player and the follower on the screen.
    bool HangsClearBelow(const Camera& camera, const std::vector<Area>& bodies);
    /// Hides the stick's ring while the bubble lies on it, and shows it again after.
    void MakeWayOnStick(bool onStick);

    Ref<Object> m_follow;
    Ref<Object> m_hiddenStick;
};

/// The home screen's talk button and its one speech bubble. A new line replaces the one that is showing.
class BarkUI : public Component {
public:
    Ref<ui::Button> talkBtn;
    Ref<ui::Button> skipBtn;
    Ref<DialogBark> dialogPanel;
    Ref<WordWriting> wordWriting;
    Ref<ui::Text> barkText;
    Vec3 offsetPos{0, 2, 0};  ///< Of the talk button from the partner's feet: clear of the name tag.

    kit::Widget Layout();

    void ShowTalkBtn(NpcController& partner, Collider& playerCollider);
    void HideTalkBtn();
    /// The one whom the talk button talks to, while it shows.
    const NpcController* TalkPartner() const { return npcController.Get(); }
    void OnClick_Talk();
    void OnClick_Skip();

    /// Shows a text for two seconds.
    void ShowBark(std::string text, ObjectArg follow);
    /// These take dialogue keys. Each line is typed once nothing lies over its bubble, and stays until the player taps
    /// or has had `ReadingSeconds` to read it in sight; `done` runs after the last. They cancel any earlier `done`.
    void ShowRandomTexts(const std::vector<std::string>& keys, Action done, ObjectArg follow);
    void ShowSequenceTexts(std::vector<std::string> keys, Action done, ObjectArg follow);

    /// How long a typed line stays up, in scaled seconds: longer lines longer.
    static float ReadingSeconds(const std::string& line);
    /// Whether the bubble shows with nothing over it: no change of scene, popup, lesson or other screen.
    bool IsInSight() const;
    /// From the start of a speech or a bark to its end, also while the bubble waits, unseen, for what lies over it.
    bool IsSpeaking() const;

private:
    void OnEnable() override;
    void LateUpdate() override;
    void Open(ObjectArg follow);
    Routine IESay(std::vector<std::string> keys, Action done);
    Routine IERead(float seconds);

    Ref<NpcController> npcController;
    Ref<Collider> npcCollider;
    bool lineDone_ = false;  ///< The line is typed out.
    bool moveOn_ = false;    ///< The player has tapped a typed line away.
};

}  // namespace wt
