#pragma once

#include <vector>

#include "game/ui/kit/fwd.h"
#include "game/world/movement/base_controller.h"

namespace wt {

/// Keeps the PvP hall busy with visitors, who are only scenery.
class FakePVPZoomController : public Component {
public:
    static constexpr int numberOfFakePlayer = 3;  ///< There at the start; as many more come in.
    static constexpr Vec3 exitPoint{0, 0, -3.2f};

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
    bool IsAt(Vec3 point) const;

    Ref<FakePVPZoomController> hall_;
    std::vector<Vec3> myOwnPath;
    int nextPoint = 1;
    bool rest = false;
    float delayTimeBetweenPoint = 0;  // Seconds of each rest.
    float elapsedTime = 0;
};

}  // namespace wt
