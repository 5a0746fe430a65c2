/*
 * Covers the screen, swaps scenes while time stands still, then uncovers it and runs what the
 * caller wanted done afterwards. Entering and leaving a mode both check busy_ and whether the
 * scene is loaded, then go through Transition and IEChangeScene. The race and the board game load
 * on top of the gameplay scene, whose world is hidden by LeaveWorld and shown again by
 * RejoinWorld.
 */
#include "game/core/flow/singleton_scene_manager.h"

#include "engine/engine.h"
#include "engine/render/screen.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/core/util/game_utils.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/transitions/cloud_transition.h"

namespace wt {
namespace {

constexpr float kFadeSeconds = 0.75f;
constexpr float kMusicFadeSeconds = 0.5f;
constexpr float kRaceMusicVolume = 0.5f;
constexpr float kBoardMusicVolume = 0.2f;

void ShowWorld(bool shown) {
    GameplayManager::Instance()->SetActive(shown);
    GuiManager::Instance()->SetActive(shown);
}

void LeaveWorld(float musicVolume) {
    DataManager::Instance()->SaveDataRuntimeAsync();
    AudioManager::Instance()->TweeningBGMusicVolumn(musicVolume, kMusicFadeSeconds);
    // The state is changed while the manager is still active; only then is the world hidden.
    GameplayManager::Instance()->ChangeState(GameplayManager::GameState::None);
    ShowWorld(false);
}

void RejoinWorld() {
    DataManager::Instance()->SaveDataRuntimeAsync();
    AudioManager::Instance()->PlayMainMusicBG(DataManager::InstanceTransformDataRuntime().currentWorldID);
    AudioManager::Instance()->TweeningBGMusicVolumn(1, kMusicFadeSeconds);
    ShowWorld(true);
}

void RunIfSet(const Action& action) {
    if (action) action();
}

}  // namespace

void SingletonSceneManager::OnCreatedSingleton() {
    Scenes::KeepAcrossScenes(this);
}

void SingletonSceneManager::LoadSingleGameplayScene(Action onLoadComplete) {
    if (busy_) return;
    // The world goes on running while the cover closes, so tracking stops first and the outgoing
    // avatar no longer writes its position into the data.
    if (const auto world = GameplayManager::Instance()) world->StopTrackingPosition();
    Transition(
        Cover::Shape, [] { return Scenes::LoadAsync(GAMEPLAY_SCENE); }, std::move(onLoadComplete));
}

void SingletonSceneManager::LoadAdditiveMonsterRaceScene(Action onReturn, Action onComplete, Action onLoadComplete) {
    EnterMode(Cover::Shape, MONSTER_RACE_SCENE, std::move(onReturn), std::move(onComplete),
              [onLoadComplete = std::move(onLoadComplete)] {
                  AudioManager::Instance()->PlayMinigameMusicBG();
                  LeaveWorld(kRaceMusicVolume);
                  RunIfSet(onLoadComplete);
              });
}

void SingletonSceneManager::UnloadAdditiveMonsterRaceScene(std::uint8_t status) {
    LeaveMode(Cover::Shape, MONSTER_RACE_SCENE, [this, status] {
        // The world is back and the player's state restored before the caller's action runs, so
        // that action can use both. A status other than the two known ones runs neither action.
        RejoinWorld();
        GameplayManager::Instance()->ChangeVehicleState();
        if (status == RACE_COMPLETE) RunIfSet(_onComplete);
        if (status == RACE_RETURN) RunIfSet(_onReturn);
    });
}

void SingletonSceneManager::LoadAdditiveMonopolyScene(Action onReturn, Action onComplete, Action onLoadComplete) {
    EnterMode(Cover::Clouds, MONOPOLY_SCENE, std::move(onReturn), std::move(onComplete),
              [onLoadComplete = std::move(onLoadComplete)] {
                  AudioManager::Instance()->PlayMonopolyMusicBG();
                  LeaveWorld(kBoardMusicVolume);
                  RunIfSet(onLoadComplete);
              });
}

void SingletonSceneManager::UnloadAdditiveMonopolyScene() {
    LeaveMode(Cover::Clouds, MONOPOLY_SCENE, [] {
        RejoinWorld();
        GameplayManager::Instance()->ReturnFromBattle();
    });
}

void SingletonSceneManager::EnterMode(Cover cover, std::string_view scene, Action onReturn, Action onComplete,
                                      Action afterwards) {
    // Checked before the actions are stored, so a refused request cannot overwrite those of the
    // mode in progress.
    if (busy_ || Scenes::IsLoaded(scene)) return;
    _onReturn = std::move(onReturn);
    _onComplete = std::move(onComplete);
    Transition(
        cover, [scene] { return Scenes::LoadAsync(scene, LoadMode::Additive); }, std::move(afterwards));
}

void SingletonSceneManager::LeaveMode(Cover cover, std::string_view scene, Action afterwards) {
    if (busy_ || !Scenes::IsLoaded(scene)) return;
    Transition(
        cover, [scene] { return Scenes::UnloadAsync(scene); }, std::move(afterwards));
}

void SingletonSceneManager::Transition(Cover cover, SceneChange change, Action afterwards) {
    // Set at once rather than when the cover is closed, so a second request during the closing is
    // refused too.
    busy_ = true;
    const Action covered = [this, cover, change = std::move(change), afterwards = std::move(afterwards)] {
        StartRoutine(IEChangeScene(cover, change, afterwards));
    };
    // busy_ is cleared before the cover has opened, so a new request may find the last tween still
    // shrinking the image; it must not work against the growing one.
    Tweens::Kill(fadeImage);
    fadePanel->SetActive(true);
    fadeImage->SetLocalScale(0);
    if (cover == Cover::Clouds) {
        transitionFx->FadeIn(covered);
    } else {
        Tweens::Scale(fadeImage, FullFadeScale(), kFadeSeconds).OnComplete(covered);
    }
}

// Takes its arguments by value, because the routine outlives the call that starts it and reads
// them after waiting.
Routine SingletonSceneManager::IEChangeScene(Cover cover, SceneChange change, Action afterwards) {
    Time::SetScale(0);
    const auto operation = change();
    co_await Until([&] { return operation->done; });
    // Time runs again and busy_ is cleared before `afterwards`, so that action finds a moving
    // world and may itself request another transition.
    Time::SetScale(1);
    busy_ = false;
    Uncover(cover);
    RunIfSet(afterwards);
}

void SingletonSceneManager::Uncover(Cover cover) {
    // Reads busy_ when the opening ends, not when it starts: if another transition has begun by
    // then, the panel stays up for it.
    const Action hidePanel = [this] { fadePanel->SetActive(busy_); };
    if (cover == Cover::Clouds) {
        transitionFx->FadeOut(hidePanel);
    } else {
        Tweens::Scale(fadeImage, 0, kFadeSeconds).OnComplete(hidePanel);
    }
}

Vec3 SingletonSceneManager::FullFadeScale() const {
    const Vec2 screen = Screen::Size();
    const float factor = GameUtils::GetAspectFactor(_referenceAspect, screen.x / screen.y);
    // One factor for x and y keeps the shape's proportions while it is fitted to the screen's
    // aspect.
    return _fadeImageScale * Vec3(factor, factor, 1);
}

}  // namespace wt
