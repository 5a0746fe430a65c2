#pragma once

#include <string>

#include "engine/engine.h"

namespace wt::ballsort {

/// The texts of the levels and challenges: built in, or downloaded ahead of the player. Past the last one they loop.
class LevelString : public Component {
public:
    static constexpr int MIN_LEVEL_LOOP = 30;
    static constexpr int MIN_LEVEL_CACHE = 73;
    static constexpr int MIN_CHALLENGE_LOOP = 1;
    static constexpr int MIN_CHALLENGE_CACHE = 14;

    /// Empty only for a number below 1.
    std::string readLevelString(int level) const { return read(kLevels, level); }
    std::string readChallengeString(int challenge) const { return read(kChallenges, challenge); }

    /// Downloads the next few texts when the one being loaded is near the end of what is available.
    void checkRequestPreLevel(int level) { prefetch(kLevels, level); }
    void checkRequestPreChallenge(int challenge) { prefetch(kChallenges, challenge); }
    void requestLevelData(int level) { StartRoutine(getLevelFromNetwork(level)); }
    void requestChallengeData(int challenge) { StartRoutine(getChallengeFromNetwork(challenge)); }
    Routine getLevelFromNetwork(int level) { return download(kLevels, level); }
    Routine getChallengeFromNetwork(int challenge) { return download(kChallenges, challenge); }
    std::string generateUrl4Level(int level) const { return url(kLevels, level); }
    std::string generateUrl4Challenge(int challenge) const { return url(kChallenges, challenge); }

    void saveLevelString(int level, const std::string& text) { save(kLevels, level, text); }
    void saveChallengeString(int challenge, const std::string& text) { save(kChallenges, challenge, text); }
    int getMaxLevelCached() const { return maxCached(kLevels); }
    int getMaxChallengeCached() const { return maxCached(kChallenges); }
    /// These only ever raise it.
    void setMaxLevelCached(int level) { raiseMaxCached(kLevels, level); }
    void setMaxChallengeCached(int challenge) { raiseMaxCached(kChallenges, challenge); }

private:
    struct Series;
    static const Series kLevels, kChallenges;

    static std::string read(const Series& series, int number);
    void prefetch(const Series& series, int number);
    static Routine download(const Series& series, int number);
    static std::string url(const Series& series, int number);
    static void save(const Series& series, int number, const std::string& text);
    static int maxCached(const Series& series);
    static void raiseMaxCached(const Series& series, int number);
};

}  // namespace wt::ballsort
