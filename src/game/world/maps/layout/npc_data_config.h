#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"
#include "game/core/data/enemy_data_config.h"
#include "game/world/maps/layout/layout_enums.h"

namespace wt {

struct PatrolPathData {
    PatrolPathMode patrolPathMode = PatrolPathMode::BackAndForth;
    std::vector<Vec3> pathWaypointLocalPos;
    float waitTime = 3;        ///< The longest pause at a point, in seconds.
    float disappearTime = 20;  ///< Seconds that a beaten wild monster stays away.

    void Fields(auto& field) {
        field("patrolPathMode", patrolPathMode);
        field("pathWaypointLocalPos", pathWaypointLocalPos);
        field("waitTime", waitTime);
        field("disappearTime", disappearTime);
    }
};

/// One person or wild monster of a map or room.
struct NPCDataConfig {
    int id = 0;  ///< Unique in its map or room; keys the saves.
    GiftType giftType = GiftType::None;
    MissionType missionType = MissionType::None;
    NPCMiniGame miniGame = NPCMiniGame::None;
    bool surfing = false;
    int monsterID = -1;  ///< The companion's species; -1 for none.
    Vec3 localPosition{0};
    Vec3 localEulerAngles{0};
    Vec3 localModelScale{1};
    Vec3 center{0};  ///< Of the trigger, relative to the character's root.
    Vec3 size{0};    ///< Of a box trigger.
    float beginRadius = 0;
    float endRadius = 0;  ///< A charging monster's radius once it has been fought.
    PatrolPathData patrolPathData;
    NPCType npcType = NPCType::Dynamic;
    std::string specialActionKey;
    EnemyDataConfig npcDataConfig;
    Vec3 fallbackVector{0};  ///< The way in which the player is pushed out of the box.
    int miniGameKey = 0;     ///< A shop's item set.
    Vec2 monsterGiftId{0};   ///< Species and level of a gift monster.
    std::vector<std::string> randomContents;
    std::vector<std::string> tutContents;
    std::vector<std::string> doneTutContents;
    std::vector<std::string> fightContents;
    std::vector<std::string> winContents;
    std::vector<std::string> loseContents;

    void Fields(auto& field) {
        field("id", id);
        field("giftType", giftType);
        field("missionType", missionType);
        field("miniGame", miniGame);
        field("surfing", surfing);
        field("monsterID", monsterID);
        field("localPosition", localPosition);
        field("localEulerAngles", localEulerAngles);
        field("localModelScale", localModelScale);
        field("center", center);
        field("size", size);
        field("beginRadius", beginRadius);
        field("endRadius", endRadius);
        field("patrolPathData", patrolPathData);
        field("npcType", npcType);
        field("specialActionKey", specialActionKey);
        field("npcDataConfig", npcDataConfig);
        field("fallbackVector", fallbackVector);
        field("miniGameKey", miniGameKey);
        field("monsterGiftId", monsterGiftId);
        field("randomContents", randomContents);
        field("tutContents", tutContents);
        field("doneTutContents", doneTutContents);
        field("fightContents", fightContents);
        field("winContents", winContents);
        field("loseContents", loseContents);
    }
};

}  // namespace wt
