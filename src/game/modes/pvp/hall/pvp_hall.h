#pragma once

#include <array>
#include <vector>

#include "engine/render/pictures/sprite.h"
#include "game/ui/kit/fwd.h"
#include "game/world/movement/base_controller.h"

namespace wt {

/// Keeps the PvP hall busy with visitors, who are only scenery.
class FakePVPZoomController : public Component {
public:
    static constexpr int numberOfFakePlayer = 3;  ///< There at the start; as many more come in.
    static constexpr Vec3 exitPoint{0, 0, -3.2f};
    /// What the visitors are called.
    static constexpr std::array<const char*, 20> names = {
        "Liam",     "Olivia", "Noah",  "Emma",      "Oliver", "Ava",    "William",   "Sophia", "James",  "Isabella",
        "Benjamin", "Mia",    "Lucas", "Charlotte", "Henry",  "Amelia", "Alexander", "Harper", "Elijah", "Evelyn"};

    /// A new child of the room, switched off.
    static FakePVPZoomController& Build(Object& room);

    std::vector<Vec3> spawnPos;  ///< Where visitors start and stroll to; at least 3.
    int countInARoom = 0;

    /// Replaces whoever is there with the first visitors.
    void Init();

private:
    void Update() override;
    void Spawn(Vec3 position);

    float elapsedTime = 0;  // Towards the next arrival.
};

/// A visitor: strolls from point to point of the hall, rests at each, and leaves by the door.
class FakePlayer : public BaseController {
public:
    Ref<ui::Text> stringName;
    Ref<ui::Image> flag;

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void Run();
    bool ArrivedPoint(Vec3 point) const;
    /// Walks level towards it.
    void GoToNextPoint(Vec3 target);

    Ref<FakePVPZoomController> hall_;
    std::vector<Vec3> myOwnPath;
    int nextPoint = 1;
    bool rest = false;
    float delayTimeBetweenPoint = 0;  // Seconds of each rest.
    float elapsedTime = 0;
    float waited_ = 0;  // Seconds waited for another visitor to leave the next point.
};

/// A visitor's name label, which picks a lobby name by itself.
class FakeName : public Component {
public:
    Ref<ui::Image> uiImage;    ///< The flag; the first image below when unset.
    Ref<ui::Text> stringName;  ///< The first text below when unset.

    void SetName(const std::string& text);
    void SetNation(const Sprite& flag);

private:
    void OnEnable() override;
};

}  // namespace wt
