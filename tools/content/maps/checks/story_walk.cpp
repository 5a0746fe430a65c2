/*
 * Walks the player through a city or room and fails at the source line of whatever breaks the
 * story. GatesOf turns barring characters and barriers into zones that can be closed, and
 * Crossings adds the ways over water and hook poles. StoryWalk then floods the walk map from the
 * arrival spot with different gates closed and compares what is reached. CheckWalk drives it:
 * first with all gates open, then with one closed at a time, then with all closed and opened as
 * their conditions are met. Cities go on to have their pointers checked in story order.
 */
#include "content/maps/checks/checks.h"
#include "content/maps/checks/guide.h"
#include "game/world/maps/layout/map_keys.h"

namespace wt::content {
namespace {

using Reach = WalkMap::Reach;
using CharacterTest = std::function<bool(const NPCDataConfig&)>;

constexpr float kBarrierHalfWidth = 1.5f;
/// How far past a gate its far side is looked for.
constexpr float kBeyond = 0.6f;

/// Something that closes the way until the player has dealt with it.
struct Gate {
    Location where;
    Zone zone;
    // Points from the gate to the side the player comes from. FarSide scales it by a depth, so it
    // has to be of length one.
    Vec2 towardsPlayer;
    // Null for a barrier. Otherwise it points into the place's own characters, which must not move
    // while the gate is in use.
    const PlacedCharacter* keeper = nullptr;

    Zone FarSide() const {
        // A barrier facing (0, 1) has half (1.6, 0.1) and towardsPlayer (0, -1). The depth is then
        // 0.1 plus the radius, and with radius 0 the point lies 0.7 ahead of the centre. kBeyond
        // is larger than the walker's radius of 0.2, so standing at the near edge of a closed gate
        // does not count as being behind it.
        const float depth = std::abs(glm::dot(zone.half, towardsPlayer)) + zone.radius;
        return {zone.center - towardsPlayer * (depth + kBeyond)};
    }
};

std::vector<Gate> GatesOf(const Place& place) {
    std::vector<Gate> gates;
    for (const PlacedCharacter& character : place.characters) {
        if (character.bars || character.record.npcType == NPCType::Dynamic) {
            // A character that bars or is Dynamic must have its push by now, as it is dereferenced
            // here.
            gates.push_back({character.where, FirstTrigger(character), *character.push, &character});
        }
    }
    for (const auto& special : place.specials) {
        if (special.record.key != map_keys::kBarrier) continue;
        const Vec2 ahead = FromAbove(Euler(special.record.localEulerAngles) * kForward);
        // Swapping the components lays the width across the facing: ahead (0, 1) becomes (1, 0) *
        // 1.5 + 0.1 = (1.6, 0.1). The player comes from the barrier's back, hence -ahead below.
        const Vec2 half = glm::abs(Vec2(ahead.y, ahead.x)) * kBarrierHalfWidth + 0.1f;
        gates.push_back({special.where, {special.At(), half}, -ahead});
    }
    return gates;
}

/// The landing poles that can be hooked from `start`, by way of at least one plain pole.
std::vector<Vec2> Landings(const Place& place, Vec2 start) {
    std::vector<Vec2> perches{start};
    std::vector<Vec2> landings;
    // The list grows while it is walked, so that chains of plain poles are followed to their end.
    // It is walked by index because push_back may move the elements.
    for (std::size_t i = 0; i < perches.size(); ++i) {
        for (const auto& pole : place.specials) {
            if (glm::distance(pole.At(), perches[i]) > kHookReach) continue;
            // Perch 0 is the start itself, so i > 0 leaves out landing poles hooked without a
            // plain pole between. Landing poles do not become perches, so a chain ends at them.
            // One within reach of two perches is listed twice.
            if (pole.record.key == map_keys::kLandingPole && i > 0) landings.push_back(pole.At());
            // Without the count, two poles within reach of each other would add one another for
            // ever.
            if (pole.record.key == map_keys::kHookPole && std::ranges::count(perches, pole.At()) == 0) {
                perches.push_back(pole.At());
            }
        }
    }
    return landings;
}

// Keeps references to the place, all places and the walk map, so these must outlive it. Gates and
// crossings are worked out once, and each check makes its own floods with them.
class StoryWalk {
public:
    StoryWalk(const Place& place, const std::vector<Place>& all, const WalkMap& walk)
        : place_(place), all_(all), walk_(walk), gates_(GatesOf(place)), crossings_(Crossings(place)) {}

    // No gate is closed here, so whatever is missed is cut off by the ground itself and not by the
    // story.
    void CheckEverythingReached() const {
        const Reach reach = ReachWithClosed({});
        if (reach.drop) place_.where.Fail("the player can fall off at {:.1f}, {:.1f}", reach.drop->x, reach.drop->y);
        const auto require = [&](const auto& items) {
            for (const auto& item : items) {
                if (!reach.Has(item.At())) item.where.Fail("the player cannot get here");
            }
        };
        require(place_.areas);
        require(place_.balls);
        require(place_.chests);
        require(place_.spawners);
        for (const Gate& gate : gates_) {
            if (!reach.Touches(gate.FarSide())) gate.where.Fail("there is no way on behind it");
        }
    }

    // Floods from the jump or surf spot instead of the arrival spot. Hook crossings run one way,
    // from the area to a landing, so the return needs a course or a path of its own.
    void CheckWaysBack() const {
        for (const PlacedArea& area : place_.areas) {
            if (!area.Is(SpecialAreaType::Jump) && !area.Is(SpecialAreaType::Surfing)) continue;
            const Reach reach = walk_.Flood(area.At(), {}, crossings_);
            if (!reach.Has(ArrivalSpot(place_))) area.where.Fail("there is no way back from here");
            if (area.Is(SpecialAreaType::Surfing)) continue;
            // Without crossings this flood stays on the area's own bank, and one of the landings
            // chained from here must stand on it. none_of is also true of an empty list, so a
            // course with no landing at all fails too.
            const Reach bank = walk_.Flood(area.At(), {}, {});
            if (std::ranges::none_of(Landings(place_, area.At()), [&](Vec2 pole) { return bank.Has(pole); })) {
                area.where.Fail("a course needs a plain pole within reach and a landing pole on each bank");
            }
        }
    }

    void CheckGatesHold() const {
        for (const Gate& gate : gates_) {
            // All other gates are open, so each gate has to hold by itself and cannot lean on an
            // earlier one.
            const Reach reach = ReachWithClosed({gate});
            if (reach.Touches(gate.FarSide())) gate.where.Fail("the player can walk round it");
            if (gate.keeper) CheckWhatItHoldsBack(*gate.keeper, reach);
        }
    }

    /// Plays the map: opens each gate whose condition can be met with the ground opened so far.
    void CheckGatesOpen() const {
        // Each pass drops the gates that can open and floods again, since the new ground may hold
        // what the next gate needs. A pass that opens nothing ends in Fail, which must not return,
        // or the loop would go on for ever.
        for (std::vector<Gate> closed = gates_; !closed.empty();) {
            const Reach reach = ReachWithClosed(closed);
            const auto isMet = [&](const Gate& gate) { return reach.Touches(gate.zone); };
            if (std::erase_if(closed, [&](const Gate& gate) { return isMet(gate) && CanOpen(gate, reach); })) continue;
            // Prefers a gate that the player can touch but not open. One out of reach may be stuck
            // only because of another.
            const auto stuck = std::ranges::find_if(closed, isMet);
            (stuck != closed.end() ? *stuck : closed[0]).where.Fail("what opens this gate cannot be had before it");
        }
    }

    /// Plays the story gate by gate, in its order: when a speaker is first met, with its own gate opened, the
    /// player can reach what it names. A legend's ticket is won after the story, and so is heard of then.
    void CheckPointersLead(const std::vector<Pointer>& pointers) const {
        std::vector<const Pointer*> unheard;
        for (const Pointer& pointer : pointers) {
            if (!pointer.data.indoors) unheard.push_back(&pointer);
        }
        const auto inStory = [&](const Gate& gate) {
            return gate.keeper && std::ranges::count(place_.story, gate.keeper->record.id) > 0;
        };
        std::vector<Gate> closed = gates_;
        // Counts the story gates opened so far. Gates outside the story open as soon as they can,
        // and the next story gate is tried only when no other gate opens on the same ground.
        for (std::size_t step = 0;;) {
            const Reach reach = ReachWithClosed(closed);
            std::erase_if(unheard, [&](const Pointer* pointer) {
                if (!IsHeard(*pointer, reach) || (IsForLater(*pointer) && step < place_.story.size())) return false;
                std::vector<Gate> passed = closed;
                // The test for a speaker matters: a barrier's keeper is null too, so a pointer
                // without a speaker would otherwise open every barrier.
                std::erase_if(passed,
                              [&](const Gate& gate) { return pointer->speaker && gate.keeper == pointer->speaker; });
                if (!ReachWithClosed(passed).Touches(pointer->zone)) {
                    pointer->next->Where().Fail("it sends the player where the story has not opened yet");
                }
                return true;
            });
            const auto opens = [&](const Gate& gate) { return reach.Touches(gate.zone) && CanOpen(gate, reach); };
            if (std::erase_if(closed, [&](const Gate& gate) { return !inStory(gate) && opens(gate); })) continue;
            if (step == place_.story.size()) return;
            const auto next = std::ranges::find_if(closed, [&](const Gate& gate) {
                return inStory(gate) && gate.keeper->record.id == place_.story[step];
            });
            // The walk stops without a message when the next story gate cannot open yet.
            // CheckGatesOpen, which runs earlier, reports gates that cannot be opened at all.
            if (next == closed.end() || !opens(*next)) return;
            closed.erase(next);
            ++step;
        }
    }

private:
    static bool IsForLater(const Pointer& pointer) {
        if (!pointer.speaker) return false;
        const GiftType gift = pointer.speaker->record.giftType;
        return gift == GiftType::Ticket_Legend_0 || gift == GiftType::Ticket_Legend_1 ||
               gift == GiftType::Ticket_Legend_2;
    }

    /// Outdoors when its trigger is touched, indoors when the room's door is reached.
    bool IsHeard(const Pointer& pointer, const Reach& reach) const {
        // A pointer without a speaker counts as heard from the first flood on.
        if (!pointer.speaker) return true;
        if (pointer.from->kind == PlaceKind::City) return reach.Touches(FirstTrigger(*pointer.speaker));
        return std::ranges::any_of(place_.areas, [&](const PlacedArea& door) {
            return door.Is(SpecialAreaType::MoveIndoor) && door.record.value1 == pointer.from->index &&
                   reach.Has(door.At());
        });
    }

    Reach ReachWithClosed(const std::vector<Gate>& gates) const {
        std::vector<Zone> zones;
        zones.reserve(gates.size());
        for (const Gate& gate : gates) zones.push_back(gate.zone);
        return walk_.Flood(ArrivalSpot(place_), zones, crossings_);
    }

    bool HasArea(const Reach& reach, SpecialAreaType kind) const {
        return std::ranges::any_of(place_.areas,
                                   [&](const auto& area) { return area.Is(kind) && reach.Has(area.At()); });
    }

    /// Outdoors, or behind a door that was reached.
    bool Meets(const Reach& reach, const CharacterTest& test) const {
        // A character outdoors has to be within touch. In a room, reaching the door is enough, and
        // where inside the character stands is not looked at.
        for (const PlacedCharacter& character : place_.characters) {
            if (test(character.record) && reach.Touches(FirstTrigger(character))) return true;
        }
        for (const PlacedArea& door : place_.areas) {
            if (!door.Is(SpecialAreaType::MoveIndoor) || !reach.Has(door.At())) continue;
            for (const Place& room : all_) {
                if (room.kind != PlaceKind::Room || room.index != door.record.value1) continue;
                if (std::ranges::any_of(room.characters, test, &PlacedCharacter::record)) return true;
            }
        }
        return false;
    }

    bool CanOpen(const Gate& gate, const Reach& reach) const {
        // A barrier, or a keeper that bars without being Dynamic, opens to whoever reaches it.
        // Callers test that the gate's zone is touched; this only judges the condition.
        if (!gate.keeper || gate.keeper->record.npcType != NPCType::Dynamic) return true;
        const auto wins = [&](GiftType gift) {
            return Meets(
                reach, [=](const auto& npc) { return npc.npcType == NPCType::TrainerNormal && npc.giftType == gift; });
        };
        switch (gate.keeper->record.missionType) {
            case MissionType::Complete_fight_tut_1: return Meets(reach, [](const auto& npc) { return npc.id == 0; });
            // Each leader belongs to one world, so a keeper waiting for Win_gym_leader_2 in world
            // 0 stays closed whoever is met.
            case MissionType::Win_gym_leader_1: return place_.world == 0 && wins(GiftType::Badges);
            case MissionType::Win_gym_leader_2: return place_.world == 1 && wins(GiftType::Badges);
            case MissionType::Win_gym_leader_3: return place_.world == 2 && wins(GiftType::Badges);
            case MissionType::Ticket_Legend_0: return wins(GiftType::Ticket_Legend_0);
            case MissionType::Ticket_Legend_1: return wins(GiftType::Ticket_Legend_1);
            case MissionType::Ticket_Legend_2: return wins(GiftType::Ticket_Legend_2);
            case MissionType::Find_artifact: return HasArea(reach, SpecialAreaType::Digging);
            case MissionType::Fishing:
                // Both must lie on the ground opened so far: the water to fish in and the
                // character with the Tut_rod mission.
                return HasArea(reach, SpecialAreaType::Fishing) &&
                       Meets(reach, [](const auto& npc) { return npc.missionType == MissionType::Tut_rod; });
            // Fail must not return here, as no value follows the switch.
            default: gate.keeper->castAt->Fail("a gatekeeper with this mission would block for ever");
        }
    }

    // The reach given is the one with only this keeper's gate closed, so whatever it touches can
    // be had without passing the keeper.
    void CheckWhatItHoldsBack(const PlacedCharacter& keeper, const Reach& reach) const {
        const MissionType mission = keeper.record.missionType;
        if (mission == MissionType::BeginJumping && HasArea(reach, SpecialAreaType::Jump)) {
            keeper.where.Fail("a hook course can be reached before the hook is given");
        }
        const auto laterTrainer = [](const auto& npc) { return npc.npcType == NPCType::TrainerFollow && npc.id != 0; };
        if (mission == MissionType::Complete_fight_tut_1 && Meets(reach, laterTrainer)) {
            keeper.where.Fail("only the first walking trainer may come before this gatekeeper");
        }
        // Only the story from this keeper onwards is searched. With a story of 1, 23, keeper 1
        // must hold back 23, but 23 need not hold back 1. The range starts at the keeper itself,
        // hence the test for a different id below. A keeper outside the story gets an empty range
        // and holds back no one.
        const auto step = std::ranges::find(place_.story, keeper.record.id);
        for (const PlacedCharacter& other : place_.characters) {
            const bool isLater = other.record.id != keeper.record.id &&
                                 std::find(step, place_.story.end(), other.record.id) != place_.story.end();
            if (isLater && reach.Touches(FirstTrigger(other))) {
                other.where.Fail("it can be met before character {}, against the story's order", keeper.record.id);
            }
        }
    }

    const Place& place_;
    const std::vector<Place>& all_;
    const WalkMap& walk_;
    const std::vector<Gate> gates_;
    const std::vector<WalkMap::Crossing> crossings_;
};

}  // namespace

Vec2 ArrivalSpot(const Place& place) {
    // A room is entered at its first area, so it needs at least one: front() of an empty vector is
    // undefined.
    return place.kind == PlaceKind::Room ? place.areas.front().At() : place.start;
}

std::vector<WalkMap::Crossing> Crossings(const Place& place) {
    std::vector<WalkMap::Crossing> crossings;
    for (const PlacedArea& area : place.areas) {
        if (area.Is(SpecialAreaType::Surfing)) {
            // Surfing works both ways, between the area and a point kSurfLanding ahead of it, so
            // two crossings are added.
            const Vec2 water = area.At() + area.Ahead() * kSurfLanding;
            crossings.push_back({area.At(), water});
            crossings.push_back({water, area.At()});
        } else if (area.Is(SpecialAreaType::Jump)) {
            for (Vec2 landing : Landings(place, area.At())) crossings.push_back({area.At(), landing});
        }
    }
    return crossings;
}

void CheckWalk(const Place& place, const std::vector<Place>& all, const WalkMap& walk) {
    const std::vector<Gate> gates = GatesOf(place);
    // Each id in the story needs a gate with a keeper, because CheckPointersLead looks the gates
    // up by these ids and would stop at one it cannot find.
    for (int id : place.story) {
        if (std::ranges::none_of(gates,
                                 [&](const Gate& gate) { return gate.keeper && gate.keeper->record.id == id; })) {
            place.storyAt.Fail("no character {} bars the way here", id);
        }
    }
    const StoryWalk story(place, all, walk);
    story.CheckEverythingReached();
    story.CheckWaysBack();
    story.CheckGatesHold();
    story.CheckGatesOpen();
    // Pointers are checked from the city, where IsHeard also covers speakers in rooms by way of
    // their doors.
    if (place.kind != PlaceKind::City) return;
    const std::vector<Pointer> pointers = PointersOf(place, all);
    CheckPointerWords(place, all, pointers);
    CheckLooksApart(pointers);
    story.CheckPointersLead(pointers);
}

}  // namespace wt::content
