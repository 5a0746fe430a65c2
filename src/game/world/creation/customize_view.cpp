/*
 * Puts pooled avatars and starters on the creation stage and gives them back to the pool
 * afterwards. Show fills both avatar slots, and SetSkinColor and the two panel moves work on those
 * slots, so it has to come first. The panel methods only start tweens or set poses; LateUpdate
 * then turns the bodies to the camera and keeps the plates under the avatars. The ring of starters
 * and the single companion are held apart, so either can be cleared without the other.
 */
#include "game/world/creation/customize_view.h"

#include "game/monsters/body/monster_controller.h"
#include "game/monsters/body/monster_template.h"
#include "game/ui/audio/audio_manager.h"
#include "game/world/player/player_controller.h"

namespace wt {

using namespace creation;

namespace {

// The camera looks along -z, so +x is on the left.
const std::array<Vec3, kGenderCount> kAvatarPlaces = {Vec3(0.24f, 0, 0), Vec3(-0.24f, 0, 0)};
// The turn brings the chosen avatar forward: at x = 0.24, a turn of -45 degrees leads to about x =
// 0.17, z = 0.17, nearer the camera, while the other one goes to z = -0.17.
constexpr std::array<float, kGenderCount> kTurntableDegrees = {-45, 45};
const Vec3 kCompanionPlace{-0.25f, -0.035f, 0.1f};

constexpr float kChosenAvatarScale = 0.5f;
constexpr float kOtherAvatarScale = 0.34f;
constexpr float kChosenStarterScale = 0.62f;
constexpr float kOtherStarterScale = 0.4f;
constexpr float kCompanionScale = 0.45f;

constexpr float kMoveSeconds = 0.3f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kStarterSeconds = 0.35f;

/// Hands a model back to the pool.
template <class Body>
void Dismiss(Ref<Body>& body) {
    // An empty slot is skipped, so dismissing twice is harmless. Tweens end first, or they would
    // go on moving a body that the pool may already have lent out again.
    if (!body) return;
    Tweens::Kill(body->Owner());
    body->EndView();
    Pool::Despawn(std::exchange(body, nullptr));
}

}  // namespace

void CustomizeView::Show() {
    SetActive(true);
    // Each call shows its own gender alone, so after the loop only the last one is visible, until
    // a panel method arranges them.
    for (int gender = 0; gender < kGenderCount; ++gender) ChangedPlayer(kFirstSkin[gender], gender);
    DespawnAllMonster();
}

void CustomizeView::Hide() {
    for (auto& avatar : avatars_) Dismiss(avatar);
    DespawnMonster();
    DespawnAllMonster();
    SetActive(false);
}

void CustomizeView::ShowPlayer(int gender, bool shown) {
    plates[gender].fullsd->SetActive(shown);
    if (!avatars_[gender]) return;
    avatars_[gender]->SetActive(shown);
    // A body fresh from the pool gets the current skin colour here, because ChangedPlayer reaches
    // this method through MoveToSelectionPanel.
    avatars_[gender]->SetSkinColor(colorIndex_);
}

void CustomizeView::HidePlayers() {
    for (int gender = 0; gender < kGenderCount; ++gender) ShowPlayer(gender, false);
}

void CustomizeView::SetSkinColor(int colorIndex) {
    colorIndex_ = colorIndex;
    for (const auto& avatar : avatars_) avatar->SetSkinColor(colorIndex);
}

void CustomizeView::MoveToGenderPanel(int gender) {
    for (int each = 0; each < kGenderCount; ++each) {
        ShowPlayer(each, true);
        // The kill has to come before SelectGender, which starts scale tweens on these same
        // avatars.
        Tweens::Kill(avatars_[each]->Owner());
        Tweens::MoveLocal(avatars_[each], kAvatarPlaces[each], kMoveSeconds);
    }
    SelectGender(gender);
}

void CustomizeView::SelectGender(int gender) {
    Tweens::Kill(turntable);
    Tweens::RotateLocal(turntable, kUp * kTurntableDegrees[gender], kMoveSeconds);
    for (int each = 0; each < kGenderCount; ++each) {
        plates[each].botsd->SetActive(each == gender);
        Tweens::Scale(avatars_[each], each == gender ? kChosenAvatarScale : kOtherAvatarScale, kGrowSeconds);
    }
}

void CustomizeView::MoveToSelectionPanel(int gender, float seconds) {
    for (int each = 0; each < kGenderCount; ++each) ShowPlayer(each, each == gender);
    Object& avatar = avatars_[gender]->Owner();
    Tweens::Kill(avatar);
    // Without a duration the pose is set at once. The rotation is kept as it is, since LateUpdate
    // decides it. The centre lies on the turntable's axis, so the turntable's angle doesn't matter
    // here.
    if (seconds <= 0) return avatar.SetLocalPose(kZero, avatar.LocalRotation(), Vec3(kChosenAvatarScale));
    Tweens::Scale(avatar, kChosenAvatarScale, seconds);
    Tweens::MoveLocal(avatar, kZero, seconds);
}

void CustomizeView::ChangedPlayer(int skinID, int gender) {
    Dismiss(avatars_[gender]);
    avatars_[gender] = Pool::Spawn(GetPlayerPrefab(skinID), turntable);
    avatars_[gender]->SetView(Owner().Position());
    MoveToSelectionPanel(gender, 0);
}

MonsterController& CustomizeView::Summon(int id, Object& parent, Vec3 position) {
    MonsterController& body = Pool::Spawn(GetMonsterPrefab(id, 0), parent);
    body.SetView(position);
    // Bodies start at no size. SpawnMonster grows its companion at once, but the starters in the
    // ring stay invisible until SelectStarter scales them.
    body.Owner().SetLocalScale(0);
    return body;
}

void CustomizeView::SpawnMonster(int id) {
    DespawnMonster();
    monster = Summon(id, Owner(), Owner().ToWorld(kCompanionPlace));
    Tweens::Scale(monster, kCompanionScale, kStarterSeconds).Ease(Ease::OutBack);
    AudioManager::Instance()->PlaySoundSFX(AudioManager::MonsterVoice(id));
}

void CustomizeView::DespawnMonster() {
    Dismiss(monster);
}

void CustomizeView::SpawnAllMonster() {
    DespawnAllMonster();
    monsterRoot->SetActive(true);
    for (int i = 0; i < kStarterCount; ++i)
        monsters[i] = Summon(kStarters[i].species, *monsterRoot, spots[i].fullsd->Position());
}

void CustomizeView::DespawnAllMonster() {
    for (auto& starter : monsters) Dismiss(starter);
    monsterRoot->SetActive(false);
}

void CustomizeView::SelectStarter(int index) {
    // The ring is filled and emptied as a whole, so testing one slot answers for all of them.
    if (!monsters[index]) return;
    monsters[index]->StartViewAction();
    for (int i = 0; i < kStarterCount; ++i) {
        spots[i].botsd->SetActive(i == index);
        Tweens::Kill(monsters[i]->Owner());
        Tweens::Scale(monsters[i], i == index ? kChosenStarterScale : kOtherStarterScale, kStarterSeconds);
    }
    Tweens::Kill(monsterRoot);
    // The inverse turns the chosen spot onto the forward axis: a spot at 120 degrees makes the
    // root turn to -120.
    Tweens::Rotate(monsterRoot, glm::inverse(LookRotation(spots[index].fullsd->LocalPosition())), kStarterSeconds);
}

void CustomizeView::LateUpdate() {
    // Done anew each frame, because the turning turntable and starter root would otherwise carry
    // the bodies' faces away from the camera.
    const auto faceCamera = [&](Object& body) {
        body.SetRotation(LookRotation(Flat(cameraView->Position() - body.Position())));
    };
    for (int gender = 0; gender < kGenderCount; ++gender) {
        if (!avatars_[gender]) continue;
        Object& avatar = avatars_[gender]->Owner();
        faceCamera(avatar);
        // Plate and avatar share the turntable as parent, so local values carry over. An avatar at
        // 0.34 gives its plate a scale of 0.34 / 0.5 = 0.68, and a chosen one gives 1.
        plates[gender].fullsd->SetLocalPose(avatar.LocalPosition(), kNoRotation,
                                            avatar.LocalScale() / kChosenAvatarScale);
    }
    for (const auto& body : {monsters[0], monsters[1], monsters[2], monster}) {
        if (body) faceCamera(body->Owner());
    }
}

}  // namespace wt
