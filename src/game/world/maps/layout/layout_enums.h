/*
 * Names the kinds that layout data can choose from, such as collider shapes, characters, areas,
 * gifts and missions.
 */
#pragma once

// Layout files store these as integers: append, never reorder.

namespace wt {

enum class SkyBoxType { MidDay, Gym };
/// Which tile or decor catalogue a key belongs to.
enum class MapLayoutType { Map1, Map2, Map3, Map4, Map5, Event };
// AddMapCollider has a case for each shape and no default, so a new shape adds no collider until
// it gets a case there.
enum class MapColliderType { Box, Sphere, Capsule };
/// Which room-object catalogue a key belongs to.
enum class IndoorLayoutType { Type1, Type2, Type3 };
enum class IndoorMusicType { Default, Shop, Gym };
enum class BallType { Ball_Normal, Ball_Rare, Ball_Vippro };
enum class ChestType { Chest_Normal, Chest_Epic, Chest_Legend };
enum class NPCType { Dynamic, Static, MonsterFollow, MonsterNormal, TrainerFollow, TrainerNormal };
enum class NPCMiniGame { None, RPS, Shop, Sort, PVP };
enum class PatrolPathMode { BackAndForth, Loop, Roaming };

enum class SpecialAreaType {
    Running,
    Digging,
    MonsterRace,
    Fishing,
    MoveIndoor,
    MoveOutdoor,
    ComingSoon,
    Surfing,
    RPS,
    MonsterSort,
    Jump,
    UnlockBarrier,
};

enum class GiftType {
    None,
    Bike,
    Box,
    Egg,
    Ticket_Legend_0,
    Ticket_Legend_1,
    Ticket_Legend_2,
    Badges,
    Box_Rare,
    Egg_Normal_Grass,
    Egg_Normal_Fire,
    Egg_Normal_Water,
    GrapplingHook,
};

// The ticket missions are not in a row: they are 6, 7 and 13, while the ticket gifts are 4, 5 and
// 6. Adding a ticket's number to Ticket_Legend_0 works for the gifts but not here.
enum class MissionType {
    None,
    Complete_fight_tut_1,
    Intro_bike,
    Win_gym_leader_1,
    Win_gym_leader_2,
    Win_gym_leader_3,
    Ticket_Legend_0,
    Ticket_Legend_1,
    Find_artifact,
    Tut_bike,
    Tut_rod,
    Fishing,
    Gift_Monster,
    Ticket_Legend_2,
    Tut_Egg,
    BeginJumping,
    Win_gym_leader_4,
    Win_gym_leader_5,
};

}  // namespace wt
