#include "game/modes/pvp/hall/pvp_hall.h"

#include <array>

#include "engine/render/drawables/blob_shadow.h"
#include "engine/ui/ui.h"
#include "game/core/data/asset_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/modes/pvp/country/loading_region.h"
#include "game/monsters/body/monster_controller.h"
#include "game/world/movement/walker.h"
#include "game/world/movement/world_layers.h"
#include "game/world/player/name_tag.h"
#include "game/world/player/player_controller.h"

namespace wt {
namespace {

constexpr int kMostVisitors = FakePVPZoomController::numberOfFakePlayer + 3;
constexpr float kArrivalSeconds = 5;
constexpr float kLeastRestSeconds = 1;
constexpr float kMostRestSeconds = 5;
constexpr float kArrivedDistance = 0.2f;
constexpr float kShadowRadius = 0.26f;
/// Centre to centre along the ground: a visitor nearer the player or their follower than this stands in their body.
constexpr float kRoomAround = 1.0f;

float FlatDistance(const Object& body, Vec3 point) {
    return glm::length(Flat(body.Position() - point));
}

bool IsNear(const BaseController* body, Vec3 point) {
    return body && body->IsActive() && FlatDistance(body->Owner(), point) < kRoomAround;
}

/// The player or their follower stands there.
bool IsTaken(Vec3 point) {
    const GameplayManager& game = *GameplayManager::Instance();
    return IsNear(game.player.Get(), point) || IsNear(game.monster.Get(), point);
}

/// Another visitor than `self` stands there, nearer it than `self`: the nearer of two who make for one point goes on.
bool IsVisitedBesides(const FakePlayer& self, Vec3 point) {
    const float own = FlatDistance(self.Owner(), point);
    return std::ranges::any_of(self.Owner().Parent()->FindAllInChildren<FakePlayer>(), [&](const FakePlayer* other) {
        const float apart = FlatDistance(other->Owner(), point);
        return other != &self && apart < kRoomAround && apart < own;
    });
}

void BuildVisitor(Object& root, const std::string& model) {
    auto& visitor = root.Add<FakePlayer>();
    BuildWalker(visitor, model);
    root.layer = world_layer::kBystander;
    root.Add<BlobShadow>(kShadowRadius);
    auto& label = BuildNameTag(root, visitor.flag, visitor.stringName).Add<FakeName>();
    label.uiImage = visitor.flag;
    label.stringName = visitor.stringName;
    label.Owner().SetActive(true);
}

const std::vector<Template<FakePlayer>>& VisitorPrefabs() {
    static const auto prefabs = [] {
        std::vector<Template<FakePlayer>> made;
        made.reserve(AssetManager::OpponentPVPCount());
        for (int i = 0; i < AssetManager::OpponentPVPCount(); ++i) {
            made.emplace_back("Visitor",
                              [i](Object& root) { BuildVisitor(root, AssetManager::GetOpponentPVPAsset(i).model); });
        }
        return made;
    }();
    return prefabs;
}

}  // namespace

FakePVPZoomController& FakePVPZoomController::Build(Object& room) {
    auto& hall = Object::CreateInactive("PvPVisitors", &room).Add<FakePVPZoomController>();
    // Within the middle of the hall: further out, the menu buttons down either side of the screen hide the visitors.
    hall.spawnPos = {{-1.6f, 0, 1.5f},  {1.6f, 0, 1.4f},  {-0.6f, 0, 0.4f},  {0.7f, 0, 0.2f},
                     {-1.7f, 0, -0.9f}, {1.7f, 0, -1.1f}, {-0.8f, 0, -2.1f}, {0.9f, 0, -2.2f}};
    return hall;
}

void FakePVPZoomController::Init() {
    Owner().DestroyChildren();
    countInARoom = 0;
    // Each where no other stands, or two would start in one body.
    std::vector<Vec3> spots = spawnPos;
    Random::Shuffle(spots);
    while (countInARoom < numberOfFakePlayer) Spawn(spots.at(static_cast<std::size_t>(countInARoom)));
}

void FakePVPZoomController::Update() {
    if (countInARoom >= kMostVisitors) return;
    elapsedTime += Time::Delta();
    if (elapsedTime <= kArrivalSeconds) return;
    elapsedTime = 0;
    // Past a player who stands in the doorway, rather than inside them.
    Spawn(IsTaken(exitPoint) ? exitPoint + kForward * kRoomAround : exitPoint);
}

void FakePVPZoomController::Spawn(Vec3 position) {
    Random::Pick(VisitorPrefabs()).Instantiate(position, kNoRotation, Owner());
    ++countInARoom;
}

void FakePlayer::OnEnable() {
    hall_ = Owner().FindInParents<FakePVPZoomController>();
    myOwnPath = hall_->spawnPos;
    Random::Shuffle(myOwnPath);
    delayTimeBetweenPoint = Random::Range(kLeastRestSeconds, kMostRestSeconds);
}

void FakePlayer::Start() {
    LoadingRegion::GetRandomFlag(*flag);
}

void FakePlayer::Update() {
    Run();
    BaseController::Update();
}

void FakePlayer::Run() {
    // A visitor makes room where the player or the follower has come to stand, and never rests where they stand.
    if (rest && IsTaken(Owner().Position())) rest = false;
    if (rest) {
        SetInputDirection(kZero);
        elapsedTime += Time::Delta();
        rest = elapsedTime <= delayTimeBetweenPoint;
        return;
    }

    // The door takes the place of the path's last point.
    const bool goExit = nextPoint + 1 >= std::ssize(myOwnPath);
    const Vec3 target = goExit ? FakePVPZoomController::exitPoint : myOwnPath[nextPoint];
    if (!goExit && IsTaken(target)) {
        ++nextPoint;
    } else if (!goExit && IsVisitedBesides(*this, target) && !IsTaken(Owner().Position())) {
        // Waits for another visitor to move on, rather than walking into them, though never where the player or the
        // follower stands, and at length strolls elsewhere, as two who wait for each other's places would wait for
        // good.
        SetInputDirection(kZero);
        waited_ += Time::Delta();
        if (waited_ > delayTimeBetweenPoint) {
            waited_ = 0;
            ++nextPoint;
        }
    } else if (!ArrivedPoint(target)) {
        waited_ = 0;
        GoToNextPoint(target);
    } else if (goExit) {
        --hall_->countInARoom;
        Owner().Destroy();
    } else {
        rest = true;
        elapsedTime = 0;
        ++nextPoint;
    }
}

bool FakePlayer::ArrivedPoint(Vec3 point) const {
    return glm::distance(Owner().Position(), point) < kArrivedDistance;
}

void FakePlayer::GoToNextPoint(Vec3 target) {
    const Vec3 way = target - Owner().Position();
    SetInputDirection(Normalized(Vec3(way.x, 0, way.z)));
}

void FakeName::SetName(const std::string& text) {
    stringName->SetText(text);
}

void FakeName::SetNation(const Sprite& flag) {
    uiImage->sprite = flag;
}

void FakeName::OnEnable() {
    if (!stringName) stringName = Owner().FindInChildren<ui::Text>(Search::All);
    if (!uiImage) uiImage = Owner().FindInChildren<ui::Image>(Search::All);
    if (stringName) stringName->SetText(Random::Pick(FakePVPZoomController::names));
}

}  // namespace wt
