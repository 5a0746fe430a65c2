/*
 * Lays a track out of modules, end to end, and runs what stands on it: triggers, monsters,
 * overhead signs and the podium. The triggers look for a racer on whatever enters them and hand
 * the event to it, so other colliders are ignored. The controller builds the start, the listed
 * modules and the finish in that order, and each takes its pose from the end of the one before.
 * The last one later holds the award ceremony.
 */
#include "game/minigames/race/track/track_modules.h"

#include "engine/anim/camera/virtual_camera.h"
#include "engine/physics/collider.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/view/camera.h"
#include "engine/ui/system/canvas.h"
#include "game/core/time/timer.h"
#include "game/minigames/race/race_scene.h"
#include "game/minigames/race/racing_controller.h"
#include "game/minigames/race/screens/race_end_panels.h"
#include "game/minigames/race/screens/race_ui_controller.h"
#include "game/minigames/race/track/race_camera.h"
#include "game/ui/audio/audio_manager.h"

namespace wt::race {
namespace {

constexpr float kMonsterSetBack = 10;
constexpr float kMonsterLingerSeconds = 3;
constexpr float kEarshot = 12;

/// Those enabled, down every track that is loaded.
std::vector<const OverheadSign*> signs;

/// Whether the wipeout's words are over the race. They come where the next gate's sign may stand, so the signs give
/// way.
bool IsWipeoutShown() {
    // The signs ask this each frame, also when there is no race scene or its screens are not
    // built, so each link is checked.
    const Ref<MonsterRaceScene> scene = MonsterRaceScene::Instance();
    const auto* screens = scene ? scene->monsterRaceUIController.Get() : nullptr;
    return screens && screens->monsterRaceLosePanel && screens->monsterRaceLosePanel->IsActiveAndEnabled();
}

}  // namespace

void MoveableEnviromentTrigger::OnTriggerEnter(Collider& other) {
    if (auto* racer = other.Owner().TryGet<IMonsterRace>()) {
        racer->SetMoveableEnviroment(moveableSurface, isSaveCheckpoint);
    }
}

void DeathTrigger::OnTriggerEnter(Collider& other) {
    if (auto* racer = other.Owner().TryGet<IMonsterRace>()) racer->SetDeathEnviroment();
}

void OverheadSign::OnEnable() {
    signs.push_back(this);
}

void OverheadSign::OnDisable() {
    // The list holds bare pointers, so a sign must leave it before it is destroyed.
    std::erase(signs, this);
}

float OverheadSign::ShareAlone(const Camera& camera) const {
    constexpr float kFadingShare = 0.12f;  // Of the screen's height, under its top, over which the sign fades.
    // The sign's holder faces down the track, as the stretch it stands on does.
    const Vec3 eye = camera.Owner().Position();
    // A positive value means that the eye is already past the sign, which then takes no share.
    if (glm::dot(eye - Owner().Position(), Owner().Parent()->Forward()) > 0) return 0;
    const Vec3 top = camera.WorldToScreen(Owner().Position() + camera.Owner().Up() * halfHeight);
    const float height = static_cast<float>(camera.PixelSize().y);
    // On a screen 2000 high the fade spans 240: a top edge at 1760 or lower gives 1, at 1880 gives
    // 0.5, and at 2000 or higher gives 0. A depth of zero or less is behind the camera.
    return top.z <= 0 ? 0 : Clamp01((height - top.y) / (kFadingShare * height));
}

void OverheadSign::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec3 eye = camera->Owner().Position();
    const float away = glm::distance(eye, Owner().Position());
    float share = IsWipeoutShown() ? 0 : ShareAlone(*camera);
    for (const OverheadSign* other : signs) {
        if (share <= 0) break;
        // Nearer signs go first: one with a share of 0.7 leaves at most 0.3 to those behind it.
        // The share is worked out afresh rather than read from the other sign's alpha, so the
        // order in which signs update does not matter.
        if (other != this && glm::distance(eye, other->Owner().Position()) < away)
            share = std::min(share, 1 - other->ShareAlone(*camera));
    }
    Owner().Get<ui::Group>().alpha = share;
}

void ModuleMonster::OnTriggerEnter(Collider& other) {
    if (auto* racer = other.Owner().TryGet<IMonsterRace>()) {
        // The racer decides the outcome: the monster falls only if the racer calls the action it
        // is given.
        racer->InteractWithModuleMonster(elementSO, [this] { Death(); });
    }
}

void ModuleMonster::Init(const ModuleMonsterData& data) {
    Owner().SetLocalPose(data.localPosition + kForward * kMonsterSetBack, Euler(data.localEulerAngles),
                         data.localScale);
    SetStanding(true);
}

void ModuleMonster::Death() {
    // The colliders go off at once, so a fallen monster cannot meet another racer during the 3
    // seconds before its object is switched off.
    SetStanding(false);
    deathParticles->Play();
    // Lane 0 is the player; a fall 12 units or more away from that racer makes no sound.
    const Object& player = MonstersRacingController::Instance().CurrentMonster(0).Owner();
    if (glm::distance(player.Position(), Owner().Position()) < kEarshot) {
        AudioManager::Instance()->PlaySoundSFX("hit_heavy");
    }
    Timer::Schedule(this, kMonsterLingerSeconds, [this] { SetActive(false); });
}

void ModuleMonster::SetStanding(bool standing) {
    monsterAnimator->SetActive(standing);
    monsterCollider1->SetEnabled(standing);
    monsterCollider2->SetEnabled(standing);
}

void ModuleRace::Init(const Object* previousModule) {
    // The argument is the end point of the module before, not its origin. The first module has
    // none and stands at the origin, unturned.
    Owner().SetPosition(previousModule ? previousModule->Position() : kZero);
    Owner().SetRotation(previousModule ? previousModule->Rotation() : kNoRotation);
}

void FinishModuleRace::Init(const Object* previousModule) {
    ModuleRace::Init(previousModule);
    placeHolder->SetActive(false);
}

void FinishModuleRace::StartAwardCenemory() {
    placeHolder->SetActive(true);
    // Confetti is for a win: it would mock a player who lost.
    placeHolder->Find("Confetti")->SetActive(MonsterRaceScene::Instance()->IsWon());
    const auto& racing = MonstersRacingController::Instance();
    const std::array steps = {firstPlacePos, secondPlacePos, thirdPlacePos};
    for (int lane = 0; lane < kLanes; ++lane) {
        // Places count from 1, so first place takes step 0. They must be settled before this runs,
        // as a place outside 1 to 3 makes the lookup throw.
        racing.CurrentMonster(lane).SetAwardCenemory(*steps.at(racing.places[lane] - 1));
    }
    // The followed object is put at its first point before the camera is tied to it. It then moves
    // for 2 seconds, rests for 1 and moves for another 0.5, with the view held on the podium.
    cmFollow->SetPosition(cmPos1->Position());
    auto& cameras = MonsterRaceCameraController::Instance();
    cameras.SetOutroCamTarget(*cmFollow);
    cameras.cmOutro->lookAt = placeHolder;
    Tweens::Sequence(this)
        .Append(Tweens::Move(cmFollow, cmPos2->Position(), 2).Ease(Ease::OutCubic))
        .AppendInterval(1)
        .Append(Tweens::Move(cmFollow, cmPos3->Position(), 0.5f));
}

void RaceModuleController::Init(const std::vector<ModuleRaceData>& moduleRaceDatas) {
    // The old track must go first, because Append places a module by the last one in the list.
    ClearModule();
    const ModuleRaceDataSO& theme = MonsterRaceScene::Instance()->CurrentModuleRaceDataSO();
    Append(theme.startModule);
    for (const ModuleRaceData& module : moduleRaceDatas) Append(theme.moduleRaceDictionary.at(module.key));
    Append(theme.finishModule);
}

void RaceModuleController::Append(const Template<ModuleRace>& module) {
    // The module is placed before it is switched on, and joins the list last, so that it does not
    // take itself for the one before.
    ModuleRace& built = module.Build(this);
    built.Init(_moduleRaceList.empty() ? nullptr : _moduleRaceList.back()->finishTransform.Get());
    built.SetActive(true);
    _moduleRaceList.emplace_back(built);
}

void RaceModuleController::ClearModule() {
    // The list is emptied before the modules are taken down, so nothing that runs meanwhile finds
    // them in it. Switching a module off first makes its signs leave their list.
    for (const Ref<ModuleRace>& module : std::exchange(_moduleRaceList, {})) {
        module->SetActive(false);
        Destroy(module);
    }
}

Ref<FinishModuleRace> RaceModuleController::FinishModule() const {
    // Gives null when no track is built or when the last module is not a finish, so callers must
    // check.
    return _moduleRaceList.empty() ? nullptr : dynamic_cast<FinishModuleRace*>(_moduleRaceList.back().Get());
}

}  // namespace wt::race
