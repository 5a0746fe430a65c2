/*
 * Supplies the work that keeps a measured scene busy, and fills the player's collection. Scrolling
 * and Tapping return callbacks that get the number of each measured frame. Scrolling derives its
 * offset from that number alone, while Tapping remembers its next press and release, so it must
 * see the frames in order and without gaps.
 */
#include <cmath>
#include <memory>

#include "bench/bench.h"
#include "engine/input/input.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/system/inspect.h"
#include "game/core/data/data_manager.h"

namespace wt::bench {

Run::EachFrame Scrolling(ui::ScrollView& view, float unitsPerFrame) {
    return [view = Ref(view), unitsPerFrame](int frame) {
        // At least 1, so that a view with nothing to scroll does not make the divisor below zero.
        const float reach = std::max(view->MaxOffset().y, 1.0f);
        const float travelled = std::fmod(frame * unitsPerFrame, 2 * reach);
        // Past the end the offset runs backwards: with a reach of 100 and 30 units a frame, frame
        // 3 is at 90 and frame 4, having travelled 120, at 80.
        view->SetOffset({0, travelled <= reach ? travelled : 2 * reach - travelled});
    };
}

void AddCollection(int count) {
    const auto& species = DataManager::MonsterRawDatas();
    const int kinds = std::ssize(species);
    for (int i = 0; i < count; ++i) {
        const MonsterDataConfig& kind = species[i % kinds];
        // The stage moves on after each full pass through the species, so with 100 species entry
        // 99 is at stage 0 and entry 100 at stage 1.
        const int stage = i / kinds % kStageCount;
        const int grown = stage == 0 ? 0 : (stage == 1 ? kind.evol1 : kind.evol2).at(MonsterDataConfig::kEvolLevel);
        DataManager::InstanceUserData().AddMonster(kind.id, grown + i % 7);
    }
}

Run::EachFrame Tapping(playtest::Driver& game, std::vector<TapStep> steps) {
    struct Finger {
        std::vector<TapStep> steps;
        std::size_t next = 0;
        int pressAt = Run::kFramesPerDrawn - 1;
        int releaseAt = -1;
    };
    // Shared, because a std::function may be copied and each copy has to go on with the same
    // finger.
    auto finger = std::make_shared<Finger>(Finger{std::move(steps)});
    return [&game, finger](int frame) {
        if (frame == finger->releaseAt) return Input::Feed::Release();
        if (frame != finger->pressAt) return;
        const TapStep& step = finger->steps[finger->next++ % finger->steps.size()];
        Object* object = game.Find(step.target);
        const auto point = object ? ui::TapPointOf(*object) : std::nullopt;
        if (!point) {
            const Object* cover = object ? ui::HitAt(object->Get<ui::Rect>().WorldCenter()) : nullptr;
            throw playtest::Failure(
                fmt::format("{} cannot be tapped{}", step.target, cover ? " under " + cover->Path() : ""));
        }
        Input::Feed::Press(*point);
        finger->releaseAt = frame + 1;
        const int pitch = Run::kFramesPerDrawn;
        // Rounds up to the frame before a drawn one, never cutting the wait short. After a press
        // at frame 4, a wait of 30 gives 34 and a wait of 32 gives 39.
        finger->pressAt = (frame + 1 + step.frames + pitch - 1) / pitch * pitch - 1;
    };
}

}  // namespace wt::bench
