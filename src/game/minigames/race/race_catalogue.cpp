/*
 * Builds the fixed data that races draw on: the elements and what each defeats, a template for
 * every racer, the track modules by theme, and the list of tracks in a world. The racer and module
 * catalogue is made once, on first use, and then shared. Racer templates hold a build function
 * that assembles the model, controller, marker, shadow and effects on a given root. Tracks are
 * found by looking for their files and are read one at a time.
 */
#include "game/minigames/race/race_catalogue.h"

#include "engine/anim/models.h"
#include "engine/render/drawables/blob_shadow.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/pictures/shapes.h"
#include "game/minigames/race/racer.h"
#include "game/minigames/race/track/track_templates.h"
#include "game/monsters/effects/particle_kit.h"
#include "game/world/maps/catalogue/compressed_layout.h"
#include "game/world/movement/base_controller.h"
#include "game/world/movement/walker.h"

namespace wt::race {

// The elements point at one another in a ring: grass defeats water, water defeats fire and fire
// defeats grass. Electric also defeats water, and no element here defeats electric. Code compares
// these addresses, so a copy of an element would not match.
const ElementalSO kGrass{"element_grass", 0, {&kWater}};
const ElementalSO kFire{"element_fire", 1, {&kGrass}};
const ElementalSO kWater{"element_water", 2, {&kFire}};
const ElementalSO kElectric{"element_electric", 5, {&kWater}};

namespace {

/// A ball, so that it fills the same room when a climber tips back.
constexpr WalkerSize kBody{.radius = 0.3f, .height = 0.6f};
constexpr float kRacerSize = 1.9f;   // Its longest side.
constexpr float kAcceleration = 60;  // Units a second squared: a new racer is up to speed at once.

constexpr float kSwimmerLift = 0.3f;

// By theme, then by `RacerKind`.
constexpr const char* kModels[][kRacerKinds] = {
    {"10-1", "37-1", "18-1", "5-1"}, {"12-1", "34-1", "19-1", "7-1"}, {"8-2", "37-2", "18-2", "5-2"}};

template <class Kind>
MonsterRaceDataSO Racer(const char* monster, const char* verb, const ElementalSO& element) {
    const std::string name = std::string("monsters/") + monster;
    // The build function outlives this call, so the name is captured by value. The element is held
    // by reference and must be one of the global ones.
    const auto build = [name, &element](Object& root) {
        auto& racer = root.Add<Kind>();
        racer.elementalSO = &element;
        racer.controller = root.template Add<BaseController>();
        const ModelInstance& model = BuildWalker(*racer.controller, name, kBody);
        racer.controller->acceleration = kAcceleration;

        const Vec3 size = model.LocalBounds().Size();
        // Scales the longest side to 1.9: a model of 2 by 3.8 by 1 gets 0.5. The value is stored
        // because the fade-in later grows the model back to it from nothing.
        racer.valueScale = kRacerSize / std::max({size.x, size.y, size.z});
        racer.monsterTransform = model.Owner();
        racer.monsterTransform->SetLocalScale(racer.valueScale);
        // A swimmer hovers over land, so that its back still shows when it dives.
        if (std::is_same_v<Kind, SwimMonsterRaceController>)
            racer.monsterTransform->SetLocalPosition(kUp * kSwimmerLift);
        // The top of the model after scaling. With a centre at 1.9 and a height of 3.8, scale 0.5
        // gives 1.9, and the indicator goes to 2.35.
        const float top = (model.LocalBounds().Center().y + size.y / 2) * racer.valueScale;
        racer.monsterIndicatorTransform = root.AddChild("Indicator", kUp * (top + 0.45f));
        racer.monsterCameraFollowTransform = root.AddChild("CameraFollow");
        racer.shadow = root.AddChild("Shadow", kUp * 0.03f);
        racer.shadow->template Add<BlobShadow>(0.7f);
        racer.wake = root.AddChild("Wake", kUp * 0.2f);
        racer.wake->template Add<ParticleSystem>(ParticleSettings{.sprite = Shapes::Puff(),
                                                                  .ratePerDistance = 3,
                                                                  .loop = true,
                                                                  .radius = 0.4f,
                                                                  .lifetime = 0.5f,
                                                                  .size = 0.55f});
        // Starts hidden; the racer's Update shows it only while the surface is water.
        racer.wake->SetActive(false);
        racer.smokeParticle =
            fx::AddEmitter(root, "Smoke", {fx::Puffs({kWhite, fx::LookOf(element.id).color}, 12, 4, 0.9f)}, kUp * 0.7f);
    };
    return {name, verb, &element, {"Racer", build}};
}

MapRaceDataSO MakeCatalogue() {
    MapRaceDataSO catalogue;
    // The order of these four must match RacerKind, and the themes must match MapRaceType, because
    // RacerIndex computes positions from both: the swimmer of Map2 is 1 * 4 + 2 = 6.
    for (const auto& models : kModels) {
        catalogue.monsterRaceList.push_back(Racer<ClimbMonsterRaceController>(models[0], "Climb", kFire));
        catalogue.monsterRaceList.push_back(Racer<WalkMonsterRaceController>(models[1], "Run", kElectric));
        catalogue.monsterRaceList.push_back(Racer<SwimMonsterRaceController>(models[2], "Swim", kWater));
        catalogue.monsterRaceList.push_back(Racer<FlyMonsterRaceController>(models[3], "Fly", kGrass));
    }
    for (const MapRaceType theme : {MapRaceType::Map1, MapRaceType::Map2, MapRaceType::Map3}) {
        catalogue.moduleRaceDictionary[theme] = ModuleTemplates(theme);
    }
    return catalogue;
}

}  // namespace

bool ElementalSO::IsDefeatElement(const ElementalSO* elementSO) const {
    // Looks in one direction only, so fire defeating grass says nothing of grass against fire.
    return std::ranges::count(defeatElementList, elementSO) > 0;
}

const MapRaceDataSO& MapRaceDataSO::Get() {
    static const MapRaceDataSO catalogue = MakeCatalogue();
    return catalogue;
}

MonsterRaceLevelDataSO MonsterRaceLevelDataSO::Of(int world) {
    MonsterRaceLevelDataSO tracks;
    // Count() grows with each push, so it is also the next file number to try. Numbering starts at
    // 0 and the search ends at the first missing number; a file after a gap is not found.
    while (Content::Exists(LevelAssetPath(world, tracks.Count()))) {
        tracks.levelAssets.push_back(LevelAssetPath(world, tracks.Count()));
    }
    return tracks;
}

LevelRaceData MonsterRaceLevelDataSO::Read(int level) const {
    // A level outside 0 to Count() - 1 throws from at().
    return ReadCompressedLayout<LevelRaceData>(levelAssets.at(level));
}

}  // namespace wt::race
