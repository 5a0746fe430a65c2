#pragma once

#include "engine/io/json/stable_list.h"

namespace wt {

/// A stack of eggs that hatch one after the other.
struct UserEggDataRuntime {
    static constexpr float kNotStarted = -1;
    static constexpr float kHatchSeconds = 60;

    int id = 0;
    float progressTime = kNotStarted;  ///< Seconds of game time until the first egg can be opened.
    int count = 0;
    float maxTime = kHatchSeconds;

    /// Starts the timer unless it is running.
    void StartProgress();
    void UpdateProgress(float seconds);
    bool CanOpen() const { return progressTime == 0; }

    void Fields(auto& field) {
        field("id", id);
        field("progressTime", progressTime);
        field("count", count);
        field("maxTime", maxTime);
    }
};

/// A stack of egg fragments.
struct UserPieceDataRuntime {
    int id = 0;
    int count = 0;
    int maxProgress = 0;

    void Fields(auto& field) {
        field("id", id);
        field("count", count);
        field("maxProgress", maxProgress);
    }
};

/// Eggs with hatch timers, and their fragments. Lookups by id give null when there is no stack.
struct UserEggNPieceDataRuntime {
    StableList<UserEggDataRuntime> eggs;
    StableList<UserPieceDataRuntime> eggPieces;

    int EggCount() const { return eggs.Count(); }
    int EggPieceCount() const { return eggPieces.Count(); }
    UserEggDataRuntime& GetEggAt(int index) { return eggs[index]; }
    UserPieceDataRuntime& GetEggPieceAt(int index) { return eggPieces[index]; }
    UserEggDataRuntime* GetEggData(int id);
    UserPieceDataRuntime* GetEggPiecesData(int id);

    /// A negative count spends. A stack that was ready starts its timer again.
    void AddEgg(int id, int count);
    void AddEggPieces(int id, int count);
    /// Counts every timer down by this frame's game time.
    void UpdateEggProgress();

    void Fields(auto& field) {
        field("eggs", eggs);
        field("eggPieces", eggPieces);
    }
};

}  // namespace wt
