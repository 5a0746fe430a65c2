/*
 * Tests the things placed in one city or room against each other and against the ground that can
 * be walked, and reports a broken rule through the `where` of the thing at fault. CheckPlacement
 * is the way in: it tests ids, then each character's own settings, then triggers against one
 * another, and last whatever needs the walk map. FirstTrigger and TriggerOf turn characters and
 * areas into zones, which the overlap test and the character test share. The order matters,
 * because later steps use optional values and waypoints that earlier ones have tested.
 */
#include "content/maps/checks/checks.h"
#include "game/world/characters/walking/meeting_distance.h"
#include "game/world/maps/layout/map_keys.h"

namespace wt::content {
namespace {

/// A waiting monster's trigger, which its template sets.
constexpr float kTemplateRadius = 0.8f;
constexpr float kAreaRadius = 0.7f;
constexpr float kDoorRadius = 0.5f;
constexpr float kPickUpRadius = 0.25f;
constexpr float kCastLength = 2;
/// A room is hardly wider than a phone's screen, whose button columns hide its sides: a pick-up stands this far in
/// from a side wall, where the camera can show it between them without showing the yard beyond the wall.
constexpr float kPickUpFromSideWall = 1.2f;
// Pushes are tried in steps of this length, so a smaller value finds narrower obstacles but takes
// more steps.
constexpr float kStep = 0.125f;

/// The ground on which one thing claims the player.
struct Claim {
    Location where;
    std::vector<Zone> zones;
};

/// A sphere goes along with the body, so it claims the whole patrol.
Claim ClaimOf(const PlacedCharacter& character) {
    Claim claim{character.where, {FirstTrigger(character)}};
    // A gatekeeper once passed talks where it stands aside.
    if (character.record.npcType == NPCType::Dynamic) {
        // The last waypoint is the point to step aside to. CheckKindFitsPlacement must have run
        // first, since it ties that point to this kind of character.
        claim.zones.push_back({character.waypoints.back(), Vec2(0), kAsideTalkRadius});
        return claim;
    }
    // A walking trainer's sphere, for talk once beaten.
    const float radius = character.box ? kBeatenTrainerTalkRadius : claim.zones[0].radius;
    const auto& points = character.waypoints;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Each leg is sampled at its start and three inner points; its end is the start of the
        // next leg, and the last leg leads back to the first point. On a leg 4 long the spheres
        // stand at 0, 1, 2 and 3. A lone waypoint just repeats its own sphere.
        for (float t : {0.0f, 0.25f, 0.5f, 0.75f}) {
            claim.zones.push_back({glm::mix(points[i], points[(i + 1) % points.size()], t), Vec2(0), radius});
        }
    }
    return claim;
}

// Compares each pair of claims once, the later in the list against the earlier, so the failure is
// reported at the later one and names the other's line.
void CheckClaimsApart(const Place& place) {
    std::vector<Claim> claims;
    for (const auto& character : place.characters) claims.push_back(ClaimOf(character));
    for (const auto& area : place.areas) claims.push_back({area.where, {TriggerOf(area)}});
    for (const auto& ball : place.balls) claims.push_back({ball.where, {{ball.At(), Vec2(0), kPickUpRadius}}});
    for (const auto& chest : place.chests) claims.push_back({chest.where, {{chest.At(), Vec2(0), kPickUpRadius}}});
    // A city's arrival spot counts as a claim too, so that no trigger reaches a player who has
    // only just arrived.
    if (place.kind == PlaceKind::City) claims.push_back({place.where, {{place.start}}});

    for (std::size_t i = 0; i < claims.size(); ++i) {
        for (const Claim& earlier : std::span(claims).first(i)) {
            for (const Zone& a : claims[i].zones) {
                // A body touches a zone from up to one walker radius away, so it can touch two at
                // once when the gap is under two radii. With a radius of 0.25, a gap of 0.4 fails
                // and one of 0.5 passes.
                const auto near = [&](const Zone& b) { return a.DistanceTo(b) < 2 * kWalkerRadius; };
                if (std::ranges::none_of(earlier.zones, near)) continue;
                claims[i].where.Fail("the player could stand in this trigger and in that of line {} at once",
                                     earlier.where.line);
            }
        }
    }
}

/// A pushed walker slides along slanted walls.
bool CanBePushedOut(const WalkMap& walk, const Zone& box, Vec2 from, Vec2 push) {
    // At right angles to the push: for a push of (0, 1) this is (1, 0), and the slanted ways below
    // are (1, 1) and (-1, 1).
    const Vec2 side(push.y, -push.x);
    // Runs until the body no longer touches the box. The push must not be zero, since moving along
    // it is what ends the loop.
    while (box.DistanceTo(from) <= kWalkerRadius) {
        const Vec2 steps[] = {push, push + side, push - side};
        // Straight on is tried before the slanted ways, and a step once taken is never undone: the
        // walker is stuck as soon as all three ways are blocked.
        const auto* step = std::ranges::find_if(steps, [&](Vec2 way) { return walk.IsFree(from + way * kStep); });
        if (step == std::end(steps)) return false;
        from += *step * kStep;
    }
    return true;
}

void CheckKindFitsPlacement(const PlacedCharacter& character) {
    if (!character.castAt) character.where.Fail("character {} is in no cast", character.record.id);
    const NPCType type = character.record.npcType;
    const bool watchesBox = type == NPCType::Dynamic || type == NPCType::TrainerFollow;
    if (watchesBox != character.box.has_value()) {
        character.where.Fail("gatekeepers and walking trainers, and only they, have a box");
    }
    // CheckCharacter reads the push of a character with a box without testing for it, so this has
    // to come before.
    if ((watchesBox || character.bars) && !character.push) character.where.Fail("say which way it pushes the player");
    if ((type == NPCType::Dynamic) != character.hasAside) {
        character.where.Fail("gatekeepers, and only they, have a point to step aside to");
    }
}

void CheckCharacter(const Place& place, const PlacedCharacter& character, const WalkMap& walk,
                    const WalkMap::Reach& reach) {
    const auto& points = character.waypoints;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The path is a closed loop, so the leg from the last point back to the first must be free
        // as well. As the legs are free, it is enough to test reach at the points.
        if (!walk.IsLineFree(points[i], points[(i + 1) % points.size()]) || !reach.Has(points[i])) {
            character.where.Fail("its post or path is not on open ground");
        }
    }
    const bool onWater = place.grid.At(Grid::CellAt(points[0])) == Cell::Surf;
    if (onWater != character.record.surfing) character.where.Fail("those on the water, and only they, are surfing");

    // What follows is for characters that have a box, and for MonsterFollow; the rest need no
    // clear way to the player.
    if (!character.box && character.record.npcType != NPCType::MonsterFollow) return;
    const Zone trigger = FirstTrigger(character);
    for (Vec2 spot : reach.SpotsTouching(trigger)) {
        // Walkers slide past a graze: only the middle of the way has to be clear.
        const Vec2 near = spot + Vec2(FromAbove(ClampLength(OnGround(points[0] - spot), 0.5f)));
        // Either of two lines will do: one that stops up to 0.5 short of the player, or one to a
        // point 30% of the way from the player to the trigger's center.
        if (!walk.IsLineFree(points[0], near) && !walk.IsLineFree(points[0], glm::mix(spot, trigger.center, 0.3f))) {
            character.where.Fail("something stands between its post and a player at {:.1f}, {:.1f}", spot.x, spot.y);
        }
        if (character.box && !CanBePushedOut(walk, trigger, spot, *character.push)) {
            character.where.Fail("a player at {:.1f}, {:.1f} cannot be pushed out of its box", spot.x, spot.y);
        }
    }
}

void CheckArea(const Place& place, const PlacedArea& area, const WalkMap& walk) {
    const auto cellAt = [&](Vec2 point) { return place.grid.At(Grid::CellAt(point)); };
    if (!walk.IsFree(area.At())) area.where.Fail("this area is not on open ground");
    if (area.Is(SpecialAreaType::Running) || area.Is(SpecialAreaType::Digging)) {
        for (Vec2 side : kNeighbours) {
            if (!walk.IsLineFree(area.At(), area.At() + side)) area.where.Fail("the follower needs room all round");
        }
    }
    if (area.Is(SpecialAreaType::Fishing)) {
        for (Vec2 side : kNeighbours) {
            // The player may cast from the rim of the area, not just its middle. From an area at
            // (5, 5), the rim point toward (1, 0) and a cast along (0, 1) put the bobber at (5.7,
            // 7).
            const Vec2 bobber = area.At() + side * kAreaRadius + FromAbove(area.record.value2) * kCastLength;
            if (cellAt(bobber) != Cell::Water) area.where.Fail("a cast from here does not always land in the water");
        }
    }
    if (area.Is(SpecialAreaType::RPS) || area.Is(SpecialAreaType::MonsterSort)) {
        // The game puts the stall's keeper behind its counter.
        const Vec2 stall = area.At() + Vec2(0, map_keys::kStallSpotAhead);
        const auto keeps = [&](const PlacedProp& prop) {
            // The position may be off by a rounding error, but the yaw must be exactly 180.
            return prop.key == map_keys::kStall && prop.yaw == 180 && glm::distance(prop.at, stall) < 0.01f;
        };
        if (std::ranges::none_of(place.props, keeps)) {
            area.where.Fail("a card duel or sort spot stands {} south of a stall that faces the camera",
                            map_keys::kStallSpotAhead);
        }
    }
    if (area.Is(SpecialAreaType::Surfing)) {
        if (std::abs(area.Ahead().x) > 0.01f) area.where.Fail("surf crossings run north or south");
        if (cellAt(area.At() + area.Ahead() * kSurfLanding) != Cell::Surf) {
            area.where.Fail("there is no surfing lane ahead");
        }
    }
}

void CheckSpawner(const Placed<FoodSpawnerDataConfig>& spawner, const WalkMap& walk) {
    for (Vec2 side : kNeighbours) {
        // Tests points on the rim of the spawner's circle, one for each neighbour direction.
        if (!walk.IsFree(spawner.At() + side * spawner.record.radius)) {
            spawner.where.Fail("apples would fall where nobody can walk");
        }
    }
}

template <class PickUp>
void CheckAwayFromSideWalls(const Place& place, const PickUp& pickUp) {
    if (place.kind != PlaceKind::Room) return;
    // x is measured from the middle of the room, so one limit serves both side walls. A room 6
    // wide gives 1.8: a pick-up at 1.5 passes and one at -2 fails.
    const float inner = place.room.size.x / 2 - kPickUpFromSideWall;
    if (std::abs(pickUp.At().x) > inner) {
        pickUp.where.Fail(
            "a pick-up by a side wall shows only under the home screen's buttons: keep it within x = "
            "+-{}",
            inner);
    }
}

template <class Items, class GetId>
void CheckUniqueIds(const Items& items, const GetId& idOf) {
    std::map<int, int> lines;
    for (const auto& item : items) {
        // emplace leaves an existing entry alone, so on a duplicate `first` still holds the line
        // of the item that took the id earlier.
        const auto [first, isNew] = lines.emplace(idOf(item), item.where.line);
        if (!isNew) item.where.Fail("id {} is taken by line {}", first->first, first->second);
    }
}

}  // namespace

// A box takes precedence over any sphere. Without one, the sphere stands at the first waypoint, so
// there must be at least one.
Zone FirstTrigger(const PlacedCharacter& character) {
    if (character.box) return *character.box;
    const bool fromTemplate = character.record.npcType == NPCType::MonsterNormal;
    return {character.waypoints[0], Vec2(0), fromTemplate ? kTemplateRadius : character.record.beginRadius};
}

Zone TriggerOf(const PlacedArea& area) {
    const bool isDoor = area.Is(SpecialAreaType::MoveIndoor) || area.Is(SpecialAreaType::MoveOutdoor);
    return {area.At(), Vec2(0), isDoor ? kDoorRadius : kAreaRadius};
}

void CheckPlacement(const Place& place, const WalkMap& walk) {
    const auto recordId = [](const auto& item) { return item.record.id; };
    CheckUniqueIds(place.characters, recordId);
    CheckUniqueIds(place.balls, recordId);
    CheckUniqueIds(place.chests, recordId);
    // Among the specials only barriers need ids of their own, so they are picked out before the
    // test.
    const auto isBarrier = [](const auto& special) { return special.record.key == map_keys::kBarrier; };
    std::vector<Placed<MapLayoutDecorGODataConfig>> barriers;
    std::ranges::copy_if(place.specials, std::back_inserter(barriers), isBarrier);
    CheckUniqueIds(barriers, [](const auto& barrier) { return barrier.record.barrierID; });

    for (const auto& character : place.characters) CheckKindFitsPlacement(character);
    CheckClaimsApart(place);
    if (!walk.IsFree(ArrivalSpot(place))) place.where.Fail("the player would start inside something");
    for (const auto& area : place.areas) CheckArea(place, area, walk);
    for (const auto& spawner : place.spawners) CheckSpawner(spawner, walk);
    // One flood from the arrival spot serves all the characters. That spot has been found free
    // above, so the flood starts on open ground.
    const WalkMap::Reach reach = walk.Flood(ArrivalSpot(place), {}, Crossings(place));
    for (const auto& character : place.characters) CheckCharacter(place, character, walk, reach);
    for (const auto& ball : place.balls) CheckAwayFromSideWalls(place, ball);
    for (const auto& chest : place.chests) CheckAwayFromSideWalls(place, chest);
}

}  // namespace wt::content
