#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/data/records/profile/other_data.h"
#include "game/core/data/records/profile/user_data.h"
#include "game/core/data/records/rewards/reward_data.h"
#include "game/core/data/records/world/special_area_data.h"
#include "game/core/data/records/world/transform_data.h"
#include "game/core/data/records/world/world_data.h"

namespace wt {

/// The seven save files, in the order in which they are written and cleared.
enum class SaveFile { User, World, Transform, SpecialArea, Daily, Achievement, Other };

inline constexpr std::array kSaveFiles = {SaveFile::User,        SaveFile::World, SaveFile::Transform,
                                          SaveFile::SpecialArea, SaveFile::Daily, SaveFile::Achievement,
                                          SaveFile::Other};

constexpr std::string_view FileNameOf(SaveFile file) {
    constexpr std::array<std::string_view, kSaveFiles.size()> kNames = {
        "USR_DT.zpl", "WRL_DT.zpl", "TF_DT.zpl", "SA_DT.zpl", "DL_DATA.zpl", "ACHIV_DATA.zpl", "OTHER_DATA.zpl"};
    return kNames[static_cast<std::size_t>(file)];
}

/// The records of a run, one for each save file.
class SavedRecords {
public:
    std::shared_ptr<UserDataRuntime> user = std::make_shared<UserDataRuntime>();
    std::shared_ptr<WorldDataRuntime> world = std::make_shared<WorldDataRuntime>();
    std::shared_ptr<TransformDataRuntime> transform = std::make_shared<TransformDataRuntime>();
    std::shared_ptr<SpecialAreaDataRuntime> specialArea = std::make_shared<SpecialAreaDataRuntime>();
    std::shared_ptr<DailyDataRuntime> daily = std::make_shared<DailyDataRuntime>();
    std::shared_ptr<AchievementListDataRuntime> achievements = std::make_shared<AchievementListDataRuntime>();
    std::shared_ptr<OtherDataRuntime> other = std::make_shared<OtherDataRuntime>();

    std::string TextOf(SaveFile file);
    /// Puts a record read from JSON text in the place of the old one. Throws JsonError, changing nothing.
    void Replace(SaveFile file, std::string_view text);
    void Reset(SaveFile file) { Replace(file, "{}"); }

private:
    void Visit(SaveFile file, auto action);

    /// A scene goes on running for a few frames after a reset, with pointers into the old records.
    std::vector<std::shared_ptr<void>> replaced_;
};

}  // namespace wt
