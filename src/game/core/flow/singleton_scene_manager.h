/*
 * Declares the one object that changes scenes and outlives them. Callers use the public load and
 * unload pairs, which the private steps turn into cover, scene change and uncover. A mode's return
 * and complete actions are handed over on entry and kept here until it is left.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "game/core/util/singleton.h"
#include "game/ui/kit/fwd.h"

namespace wt {

class CloudTransition;

/// Changes scenes behind a full-screen transition: the reset, the monster race and the board game.
/// A request made while one is under way is ignored.
class SingletonSceneManager : public SceneSingleton<SingletonSceneManager> {
public:
    static constexpr std::string_view GAMEPLAY_SCENE = "gameplay";
    static constexpr std::string_view MONSTER_RACE_SCENE = "MonsterRaceScene";
    static constexpr std::string_view MONOPOLY_SCENE = "monopoly-scene";
    // The race passes one of these codes on unloading, which picks the stored action to run.
    static constexpr std::uint8_t RACE_RETURN = 0;
    static constexpr std::uint8_t RACE_COMPLETE = 1;

    Ref<Object> fadePanel;
    Ref<Object> fadeImage;  ///< Grows from nothing to cover the screen.
    Ref<CloudTransition> transitionFx;
    // Width over height, as in 1080 / 1920 = 0.5625.
    float _referenceAspect = 0.5625f;
    Vec3 _fadeImageScale{1};

    kit::Widget Layout();

    void LoadSingleGameplayScene(Action onLoadComplete = {});
    void LoadAdditiveMonsterRaceScene(Action onReturn, Action onComplete, Action onLoadComplete);
    void UnloadAdditiveMonsterRaceScene(std::uint8_t status);
    void LoadAdditiveMonopolyScene(Action onReturn = {}, Action onComplete = {}, Action onLoadComplete = {});
    void UnloadAdditiveMonopolyScene();

    bool IsBusy() const { return busy_; }

private:
    enum class Cover { Shape, Clouds };
    using SceneChange = std::function<std::shared_ptr<SceneOperation>()>;

    void OnCreatedSingleton() override;

    void EnterMode(Cover cover, std::string_view scene, Action onReturn, Action onComplete, Action afterwards);
    void LeaveMode(Cover cover, std::string_view scene, Action afterwards);
    void Transition(Cover cover, SceneChange change, Action afterwards);
    Routine IEChangeScene(Cover cover, SceneChange change, Action afterwards);
    void Uncover(Cover cover);
    Vec3 FullFadeScale() const;

    Action _onReturn;
    Action _onComplete;
    // True from the accepted request until the scene operation is done; the cover may still be
    // opening when it turns false.
    bool busy_ = false;
};

}  // namespace wt
