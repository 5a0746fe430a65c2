#pragma once

#include <string>
#include <vector>

namespace wt::ballsort {

inline constexpr int kLastLesson = 2;  ///< Levels up to this one teach, and have no undo or restart.
inline constexpr int kLessonCapacity = 4;
inline constexpr int kLevelsPerChallenge = 5;
inline constexpr int kMostTubes = 15;
inline constexpr int kMostHeight = 5;   ///< Every tube theme has a picture for each height up to this.
inline constexpr int kColorCount = 12;  ///< Every ball theme has this many pictures.

struct CotJson {
    std::vector<int> hoops;  ///< The balls' colours, bottom first.

    void Fields(auto& field) { field("hoops", hoops); }
};

struct LevelJson {
    int levelIndex = 0;
    int colorCount = 0;
    int cotCount = 0;           ///< Tubes on the board; those past the end of `cots` start empty.
    std::vector<CotJson> cots;  ///< The first is full, and so gives the board's capacity.

    void Fields(auto& field) {
        field("levelIndex", levelIndex);
        field("colorCount", colorCount);
        field("cotCount", cotCount);
        field("cots", cots);
    }
};

/// Where the built-in texts lie in the content folder.
inline std::string LevelFile(int level) {
    return "LevelString/Level" + std::to_string(level) + ".json";
}

inline std::string ChallengeFile(int challenge) {
    return "LevelSpecial/Levelc" + std::to_string(challenge) + ".json";
}

}  // namespace wt::ballsort
