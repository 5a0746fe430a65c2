/*
 * Sends pictures off one after another: each hops from a start point to a random spot beside it,
 * then moves to the target and hides itself. `CollectionPanel` reuses the flock it holds for a
 * currency, so a new call takes back pieces still in the air. `CollectionGUI` takes a mover from
 * the `ObjectPool` or makes one, and the mover puts itself back when its routine ends.
 */
#include "game/ui/rewards/fly_overs.h"

#include <algorithm>

#include "engine/ui/ui.h"
#include "game/core/util/object_pool.h"
#include "game/ui/kit/widget.h"

namespace wt {

namespace {

constexpr float kStaggerSeconds = 0.1f;
constexpr float kScatter = 200;

// Scatters sideways only: from x = 500 a piece lands between 300 and 700, at the same height.
Vec3 ScatterFrom(Vec3 start) {
    return start + kRight * Random::Range(-kScatter, kScatter);
}

// The completion holds `piece` by reference, so the piece must outlive its flight. It is placed
// before it is shown, so that it does not flash up where it last stood.
void HopThenFly(Object& piece, Vec3 start, Vec3 landing, Vec3 target, float flightSeconds) {
    constexpr float kHopHeight = 20;
    constexpr float kHopSeconds = 0.5f;
    piece.SetPosition(start);
    piece.SetActive(true);
    Tweens::Sequence(piece)
        .Append(Tweens::Jump(piece, landing, kHopHeight, 2, kHopSeconds))
        .Append(Tweens::Move(piece, target, flightSeconds))
        .OnComplete([&piece] { piece.SetActive(false); });
}

}  // namespace

void CollectionPanel::ShowFood(Vec3 start) {
    StartRoutine(IEFly(food, start));
}

void CollectionPanel::ShowCoin(Vec3 start) {
    StartRoutine(IEFly(coin, start));
}

void CollectionPanel::ShowDiamond(Vec3 start) {
    StartRoutine(IEFly(diamond, start));
}

Routine CollectionPanel::IEFly(Item flock, Vec3 start) {
    constexpr float kFlightSeconds = 0.5f;
    for (const auto& piece : flock.items) {
        Tweens::Kill(piece);
        piece->SetActive(false);
    }
    for (const auto& piece : flock.items) {
        HopThenFly(*piece, start, ScatterFrom(start), flock.target->Position(), kFlightSeconds);
        co_await Seconds(kStaggerSeconds);
    }
}

// Switched on first, because a mover from the pool was switched off after its last flight. `max`
// is capped by the pieces at hand: 20 asked of a flock of 8 sends 8.
void CollectionMover::Show(Sprite icon, float x, float y, Ref<Object> target, int max) {
    SetActive(true);
    StartRoutine(
        IEFly(std::move(icon), {x, y, 0}, std::move(target), std::min(max, static_cast<int>(collections.size()))));
}

// Parameters are taken by value, because the routine goes on after `Show` has returned.
Routine CollectionMover::IEFly(Sprite icon, Vec3 start, Ref<Object> target, int count) {
    constexpr float kPixelsPerSpeed = 15;
    constexpr float kGrowSeconds = 0.15f;
    constexpr float kLingerSeconds = 5;
    for (int i = 0; i < count; ++i) {
        Object& piece = collections[i]->Owner();
        collections[i]->sprite = icon;
        piece.SetLocalScale(0);
        Tweens::Scale(piece, 1.0f, kGrowSeconds);
        const Vec3 landing = ScatterFrom(start);
        // Measured from the landing spot, where the flight begins. At speed 10 a piece covers 150
        // pixels a second, so 300 pixels take two seconds.
        const float distance = glm::distance(Vec2(landing), Vec2(target->Position()));
        HopThenFly(piece, start, landing, target->Position(), distance / (speed * kPixelsPerSpeed));
        co_await Seconds(kStaggerSeconds);
    }
    // The wait must outlast the last piece's hop and flight, as the mover then goes off and may be
    // taken for another flock.
    co_await Seconds(kLingerSeconds);
    ObjectPool::Set(*this);
    SetActive(false);
}

CollectionMover& CollectionGUI::TakeMover() {
    if (!collectionPrefab) collectionPrefab = kit::TemplateOf<CollectionMover>();
    const Ref<CollectionMover> spare = ObjectPool::Get<CollectionMover>();
    return spare ? *spare : collectionPrefab.Instantiate(this);
}

void CollectionGUI::ShowCoin(float fromX, float fromY, int count) {
    TakeMover().Show(coinSprite, fromX, fromY, coinTarget, count);
}

void CollectionGUI::ShowFood(float fromX, float fromY, int count) {
    TakeMover().Show(foodSprite, fromX, fromY, foodTarget, count);
}

}  // namespace wt
