/*
 * Puts together the modules that a race track is chained from: floors, trigger volumes, signs,
 * guards and scenery. Each module has a build function, which fills a Builder in the module's own
 * space, where the track runs towards greater z. It finishes with End, which marks the exit where
 * the next module attaches and shows the scenery. ModuleTemplates wraps these functions as
 * templates, so a module is built when its template is spawned. Colliders and looks are set
 * separately and fit together because both are given the same distances.
 */
#include "game/minigames/race/track/track_templates.h"

#include "engine/anim/models.h"
#include "engine/anim/portraits.h"
#include "engine/physics/collider.h"
#include "engine/render/drawables/blob_shadow.h"
#include "engine/render/drawables/sprite_renderer.h"
#include "engine/render/geometry/primitives.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/pictures/shapes.h"
#include "engine/ui/ui.h"
#include "game/minigames/race/track/track_modules.h"
#include "game/minigames/race/track/track_scenery.h"
#include "game/monsters/effects/particle_kit.h"
#include "game/ui/kit/kit.h"
#include "game/ui/theme.h"

namespace wt::race {
namespace {

using Surface = MoveableEnviromentType;

/// Road before and after each obstacle: together, a runner's worth of the switch cool-down.
constexpr float kRunUp = 16;
constexpr float kRunOut = 6;
constexpr float kCrossing = 22;
constexpr float kWallHeight = 9;
constexpr float kShallowsDepth = 0.14f;
constexpr float kRiverDepth = 2.6f;
constexpr float kFatalDrop = 2.7f;
constexpr float kCanyonDepth = 5.5f;
constexpr float kSignUnit = 0.008f;  // World units for each unit of a sign's layout.
constexpr float kGuardSize = 1.9f;
constexpr float kGantryHeight = 7;  // The camera passes under the signs.

/// Makes a widget a board in the world, which hills can hide.
void StandInWorld(Object& widget) {
    auto& canvas = widget.Add<ui::WorldCanvas>();
    canvas.alwaysOnTop = false;
    canvas.leastTextUnits = theme::kTextLeast;
    widget.SetLocalScale(kSignUnit);
}

/// The colliders, triggers and looks of the module being put together.
struct Builder {
    Builder(ModuleRace& built, MapRaceType mapType)
        : module(built), root(built.Owner()), theme(mapType), scenery(root, mapType) {}

    void Floor(float from, float to, float y, float thickness = 1) {
        root.Add<BoxCollider>(Vec3(kRoadWidth, thickness, to - from), Vec3(0, y - thickness / 2, (from + to) / 2));
    }

    void Road(float from, float to, float y = 0) {
        // The slab goes down to -kRiverDepth whatever its height: at y = 9 it is 11.6 thick, and
        // its near side is the wall that climbers go up.
        Floor(from, to, y, y + kRiverDepth);
        scenery.Land(from, to, y);
    }

    /// A volume across all lanes, whose near face is at `z`.
    Object& Volume(const char* name, float z, float depth, float bottom, float top) {
        Object& volume = root.AddChild(name, kForward * z);
        volume.Add<BoxCollider>(Vec3(kRoadWidth, top - bottom, depth), Vec3(0, (bottom + top) / 2, depth / 2))
            .SetTrigger();
        return volume;
    }

    // The default height, from -1 to 20, spans far more than a racer on the road, so that one high
    // above it or a little below still meets the trigger.
    void Begins(Surface surface, float z, float bottom = -1, float top = 20, float depth = 0.5f) {
        auto& trigger = Volume("Surface", z, depth, bottom, top).Add<MoveableEnviromentTrigger>();
        trigger.moveableSurface = surface;
        trigger.isSaveCheckpoint = surface != Surface::Finish;
        module.moveableEnviromentTrigger.emplace_back(trigger);
    }

    /// Shows which racer to send out, in the colour of its button.
    void Sign(RacerKind kind, float z, const char* text = nullptr) {
        using namespace kit;
        const MonsterRaceDataSO& racer = MapRaceDataSO::Get().monsterRaceList.at(RacerIndex(theme, kind));
        constexpr Vec2 kCard{300, 330};
        Card(Icon(Portraits::Get(racer.model), 190), Caption(std::string(text ? text : racer.verb) + "!", 76))
            .Gap(0)
            .Size(kCard.x, kCard.y)
            .Tint(theme::kElements[racer.element->id])
            .Do(StandInWorld)
            .Do([&](Object& card) {
                // The group goes on first, as OverheadSign works on its alpha. The card is 330 *
                // 0.008 = 2.64 units high, so halfHeight comes to 1.32.
                card.Add<ui::Group>();
                card.Add<OverheadSign>().halfHeight = kCard.y / 2 * kSignUnit;
            })
            .BuildIn(root.AddChild("Sign", {0, kGantryHeight, z}));
        for (const float hand : {-1.0f, 1.0f}) {
            scenery.Block({hand * (kRoadWidth / 2 + 0.6f), kGantryHeight / 2, z + 0.9f}, {0.25f, kGantryHeight, 0.25f},
                          theme::kCream);
        }
        scenery.Block({0, kGantryHeight, z + 0.9f}, {kRoadWidth + 1.8f, 0.3f, 0.3f},
                      theme::kElements[racer.element->id]);
    }

    // Comes last in each build function, since Show gives the mesh away and later drawing would
    // not be seen. `y` is the height at which the next module starts, such as 9 on top of a wall.
    void End(float z, float y = 0) {
        module.finishTransform = root.AddChild("Exit", {0, y, z});
        scenery.Show();
    }

    ModuleRace& module;
    // Has to stand before scenery: members are set up in the order of declaration, and scenery is
    // made from root.
    Object& root;
    MapRaceType theme;
    Scenery scenery;
};

// The module's origin is the start position, so the road begins 6 units behind it and the meadow
// carries the land on from there. The white line lies just ahead, at 1.4.
void BuildStart(Builder& b) {
    b.Road(-6, 14);
    b.scenery.Meadow(-70, -6);
    b.scenery.Stadium(-8, 0);
    b.scenery.Block({0, 0, 1.4f}, {kRoadWidth, 0.06f, 0.35f}, kWhite);
    b.End(14);
}

void BuildGround(Builder& b) {
    b.Road(0, kRunUp);
    b.End(kRunUp);
}

// The upper road starts where the lower one ends, at z = 16, and its thick slab blocks the way.
// The climbing trigger juts out 0.05 in front of that face, so a racer pressed against the slab
// touches it.
void BuildWall(Builder& b) {
    b.Road(0, kRunUp);
    b.Road(kRunUp, kRunUp + 2 * kRunOut, kWallHeight);
    b.scenery.Cliff(kRunUp, 0, kWallHeight, true);
    b.Begins(Surface::Wall, kRunUp - 0.05f, 0, kWallHeight - 0.5f);
    // High enough over the edge that a climber lands on top, however slowly it then goes forward.
    b.Begins(Surface::Ground, kRunUp - 1.5f, kWallHeight + 1, kWallHeight + 4, 2);
    b.Sign(RacerKind::Climb, kRunUp - 2);
    b.End(kRunUp + 2 * kRunOut, kWallHeight);
}

// The far shore is at 16 + 22 = 38. The surface changes at 17.5 and 36.5, both over the shallow
// floors at 16 to 18 and 36 to 38, so a racer still has ground close beneath it at either change.
void BuildWater(Builder& b) {
    constexpr float kShallows = 2;
    const float shore = kRunUp + kCrossing;
    b.Road(0, kRunUp);
    b.Floor(kRunUp, kRunUp + kShallows, -kShallowsDepth);
    b.Floor(kRunUp, shore, -kRiverDepth);
    b.Floor(shore - kShallows, shore, -kShallowsDepth);
    b.Road(shore, shore + kRunOut);
    b.Begins(Surface::Water, kRunUp + kShallows - 0.5f);
    b.Begins(Surface::Ground, shore - kShallows + 0.5f);
    // Reaches 0.3 under the road at both ends and lies 0.04 lower, so that no gap shows along the
    // banks.
    b.scenery.River(kRunUp - 0.3f, shore + 0.3f, -0.04f);
    b.scenery.Buoys(kRunUp, shore);
    b.Sign(RacerKind::Swim, kRunUp - 1.5f);
    b.End(shore + kRunOut);
}

void BuildAir(Builder& b) {
    constexpr float kRamp = 3.4f;
    const float edge = kRunUp + kCrossing + kRamp;
    b.Road(0, kRunUp);
    b.Road(edge, edge + kRunOut);
    // A flyer sent out during a fall skims up this ramp, where a cliff would have held it for good.
    const Vec3 rise(0, kFatalDrop + 0.3f, kRamp);
    // The middle of the ramp, at z = 39.7 and y = -1.5. Its box is then pushed down by half its
    // thickness, so that the upper face runs from y = -3 at z = 38 to the edge of the road at
    // 41.4.
    Object& ramp = b.root.AddChild("Ramp", kForward * edge - rise / 2.0f);
    ramp.SetLocalRotation(LookRotation(rise));
    ramp.Add<BoxCollider>(Vec3(kRoadWidth, 1, glm::length(rise)), kUp * -0.5f);
    b.Begins(Surface::Air, kRunUp);
    b.Begins(Surface::Ground, edge + 0.5f);
    // Fills the gap from -5.5 up to -2.7. Whoever is still higher than that at its far end meets
    // the ramp, whose foot is at -3, so no opening is left between the two.
    b.Volume("Drop", kRunUp, kCrossing, -kCanyonDepth, -kFatalDrop).Add<DeathTrigger>();
    b.scenery.Slope(edge - kRamp, edge, -rise.y);
    b.scenery.Cliff(edge - kRamp, -kCanyonDepth, -rise.y, false);
    b.scenery.River(0, edge - kRamp + 0.3f, -kCanyonDepth + 0.5f, 0.7f);
    b.scenery.Clouds(kRunUp + 3, edge - kRamp - 2, -2.5f);
    for (const float brink : {kRunUp - 0.5f, edge + 0.5f}) b.scenery.HazardLine(brink);
    b.Sign(RacerKind::Fly, kRunUp - 1.5f);
    b.End(edge + kRunOut);
}

void AddGuard(Object& module, Vec3 position, const char* model, const ElementalSO& element) {
    auto& guard = module.AddChild<ModuleMonster>("TrackMonster", position);
    Object& root = guard.Owner();
    guard.elementSO = &element;
    // This trigger sticks out 0.3 beyond the solid body, both in front and behind, so that a racer
    // is met before it is held back.
    guard.monsterCollider1 = root.Add<BoxCollider>(Vec3(1.6f, 8, 2.6f), kUp * 4.0f);
    guard.monsterCollider1->SetTrigger();
    guard.monsterCollider2 = root.AddChild("Body").Add<BoxCollider>(Vec3(1.6f, 8, 2), kUp * 4.0f);

    guard.monsterAnimator = root.AddChild("Look", kUp * 0.03f);
    guard.monsterAnimator->Add<BlobShadow>(0.8f);
    const ModelInstance& body = Models::Spawn(model, guard.monsterAnimator);
    const Vec3 size = body.LocalBounds().Size();
    // Makes the model's largest side 1.9: a size of 1 by 3.8 by 2 gives a scale of 0.5. The shadow
    // and the element's picture are not children of the model, so they keep their own sizes.
    body.Owner().SetLocalPose(kZero, Euler(0, 180, 0), Vec3(kGuardSize / std::max({size.x, size.y, size.z})));
    guard.monsterAnimator->AddChild("Element", kUp * (kGuardSize + 0.4f))
        .Add<SpriteRenderer>(Sprite(element.elementalSprite), Vec2(0.8f), Facing::Camera);
    const fx::ElementLook look = fx::LookOf(element.id);
    // Sits on the root and not under Look, so that it can still play while Look is hidden.
    guard.deathParticles = fx::AddEmitter(
        root, "Defeat", {fx::Puffs({kWhite}, 10, 4, 1), fx::Burst(look.piece, look.colors, 16, 8, 0.6f)}, kUp);
}

std::function<void(Builder&)> Guarded(const char* model, const ElementalSO& element, RacerKind beatenBy,
                                      const char* hint) {
    // This runs when a module is spawned, after Guarded has returned. `element` is held by
    // reference, so it must live as long as the template. `beatenBy` affects the sign alone, as
    // the guards are given just their own element.
    return [=, &element](Builder& b) {
        b.Road(0, kRunUp + 2 * kRunOut);
        for (const float x : MonsterRaceConstants::kLaneX) AddGuard(b.root, {x, 0, kRunUp + 2}, model, element);
        b.Sign(beatenBy, kRunUp + 1, hint);
        b.End(kRunUp + 2 * kRunOut);
    };
}

/// Returns where its racer stands, facing the camera.
Object& AddPodiumStep(Object& podium, float x, float height, Color color, const char* number) {
    Mesh step;
    step.Append(Primitives::Cylinder(1, height, 20), Compose(kUp * (height / 2), kNoRotation), color);
    step.Append(Primitives::Cylinder(1.08f, 0.16f, 20), Compose(kUp * (height - 0.07f), kNoRotation), theme::kCream);
    podium.AddChild("Step", kRight * x).Add<MeshRenderer>(Share(std::move(step)), Material::Toon());
    kit::Caption(number, 76).Do(StandInWorld).BuildIn(podium.AddChild("Number", {x, height / 2, -1.2f}));
    Object& top = podium.AddChild("Place", {x, height + 0.02f, 0});
    top.SetLocalEuler({0, 180 + x * 5, 0});
    return top;
}

void BuildFinish(Builder& b) {
    constexpr float kLine = 12;
    constexpr float kPodium = 32;
    // Holds because ModuleTemplates makes this module with Module<FinishModuleRace>; for another
    // kind the cast would be invalid.
    auto& finish = static_cast<FinishModuleRace&>(b.module);
    b.Road(0, kPodium + 4);
    b.scenery.Meadow(kPodium + 4, kPodium + kViewDistance);
    b.scenery.Stadium(kPodium + 6, 180);
    b.scenery.Prop("road_arch", {0, 0.02f, kLine - 0.6f}, 180, 1.55f);
    // Keep this order: triggers are stored as they are added, and FinishPos takes the second one
    // as the line.
    b.Begins(Surface::Ground, 0);
    b.Begins(Surface::Finish, kLine);

    Object& podium = b.root.AddChild("Podium", kForward * kPodium);
    finish.placeHolder = podium;
    finish.firstPlacePos = AddPodiumStep(podium, 0, 1.6f, theme::kGold, "1");
    finish.secondPlacePos = AddPodiumStep(podium, -2.1f, 1.15f, Color::Hex(0xB9C8E6), "2");
    finish.thirdPlacePos = AddPodiumStep(podium, 2.1f, 0.8f, Color::Hex(0xD98A4E), "3");
    // About 22 * 4 = 88 pieces are in the air at once, and prewarm has them falling from the first
    // moment.
    podium.AddChild("Confetti", kUp * 8.0f)
        .Add<ParticleSystem>(ParticleSettings{.sprite = Shapes::Square(),
                                              .rate = 22,
                                              .loop = true,
                                              .prewarm = true,
                                              .radius = 3.5f,
                                              .lifetime = 4,
                                              .size = 0.16f,
                                              .spin = 200,
                                              .drift = kUp * -2.0f,
                                              .flutter = 0.4f,
                                              .colors = {theme::kGold, theme::kPink, theme::kInfo, theme::kGo}});
    finish.cmPos1 = b.root.AddChild("View1", {-4, 1.5f, kPodium - 6});
    finish.cmPos2 = b.root.AddChild("View2", {0, 3, kPodium - 10.5f});
    finish.cmPos3 = b.root.AddChild("View3", {0, 3.6f, kPodium - 12});
    finish.cmFollow = b.root.AddChild("View");
    b.End(kPodium + 4);
}

template <class Kind = ModuleRace>
Template<ModuleRace> Module(std::string name, MapRaceType theme, std::function<void(Builder&)> build) {
    // Each spawn gets a fresh Builder, which is needed just while building; what it added stays on
    // the root. `build` may run many times, so it should keep no state between runs.
    return {std::move(name), [theme, build = std::move(build)](Object& root) {
                Builder builder(root.Add<Kind>(), theme);
                build(builder);
            }};
}

}  // namespace

ModuleRaceDataSO ModuleTemplates(MapRaceType theme) {
    // Grass, fire and water, by theme.
    constexpr const char* kGuards[][3] = {{"monsters/3-1", "monsters/13-1", "monsters/15-1"},
                                          {"monsters/4-1", "monsters/11-1", "monsters/20-1"},
                                          {"monsters/39-1", "monsters/9-2", "monsters/21-1"}};
    // Rows follow the order of the enum's values, and columns the order in which the three guards
    // are added below.
    const auto& guards = kGuards[static_cast<int>(theme)];
    ModuleRaceDataSO modules{
        Module("Start", theme, BuildStart), Module<FinishModuleRace>("Finish", theme, BuildFinish), {}};
    const auto add = [&](const char* key, std::function<void(Builder&)> build) {
        modules.moduleRaceDictionary[key] = Module(key, theme, std::move(build));
    };
    add("ground", BuildGround);
    add("wall", BuildWall);
    add("water", BuildWater);
    add("air", BuildAir);
    // The hint replaces the racer's own verb on the sign, since the same kind of racer also serves
    // at an obstacle, where the verb fits.
    add("grass_monster", Guarded(guards[0], kGrass, RacerKind::Climb, "Burn"));
    add("fire_monster", Guarded(guards[1], kFire, RacerKind::Swim, "Soak"));
    add("water_monster", Guarded(guards[2], kWater, RacerKind::Walk, "Zap"));
    return modules;
}

Object& BuildPlayerMarker(Object& parent) {
    Object& marker = parent.AddChild("PlayerMarker");
    // WorldCanvas is added directly and not through StandInWorld, so its alwaysOnTop and least
    // text size keep their defaults.
    kit::Chip("YOU", theme::kOrange).Add<ui::WorldCanvas>().Scale(kSignUnit * 1.2f).BuildIn(marker);
    return marker;
}

}  // namespace wt::race
