/*
 * Composes the effects of the world from the layers of the particle kit. Small functions each
 * return a list of layers, and Effect wraps such a function into a template that can be spawned.
 * Effects chosen by status or element are made for all ids on first use and kept in function
 * statics, while the general ones are stored in the manager by Build.
 */
#include "game/monsters/effects/effect_templates.h"

#include "engine/render/pictures/shapes.h"
#include "game/core/data/asset_manager.h"
#include "game/monsters/battle/arena/battle_ball.h"
#include "game/monsters/care/care_widgets.h"
#include "game/monsters/effects/effect_manager.h"
#include "game/monsters/effects/particle_kit.h"
#include "game/monsters/effects/world_toast_panel.h"
#include "game/monsters/rules/battle_rules.h"
#include "game/ui/kit/widget.h"
#include "game/ui/theme.h"

namespace wt {

using namespace fx;
using namespace theme;

namespace {

constexpr Color kFoam = Color::Hex(0xDFF6FF);
constexpr Color kLemon = Color::Hex(0xFFF08A);
// Shared by the pieces and the icon of a status, so that new pieces stop coming when the icon
// goes.
constexpr float kStatusSeconds = 1.4f;

Layers Step() {
    return {Raised(Puffs({kCream.WithAlpha(0.75f)}, 2, 0.4f, 0.16f), 0.03f)};
}

Layers Splash() {
    ParticleSettings drops = Burst(Shapes::Drop(), {kFoam, kWhite, Pale(kInfo)}, 18, 3.6f, 0.16f);
    // Turns the round burst into a fountain: the cone sends the drops one way, and without drag
    // they follow a true arc. Leaving straight up at 3.6 against a gravity of 9, a drop rises 0.72
    // and is back after 0.8 seconds, the longest life Burst gives it, drift aside.
    drops.shape = EmitterShape::Cone;
    drops.gravity = 9;
    drops.drag = 0;
    return {Wave(kWhite, 1.3f), Wave(kFoam, 0.9f, ParticleFacing::Up, 0.15f), drops, Puffs({kWhite}, 5, 1.2f, 0.3f)};
}

Layers Ripple() {
    return {Wave(kWhite, 0.8f), Wave(kFoam, 0.6f, ParticleFacing::Up, 0.25f)};
}

Layers Arrival(Color color) {
    return {Wave(Pale(color), 2), Raised(Puffs({kWhite, kCream}, 12, 2.6f, 0.45f), 0.1f),
            Raised(Flash(color, 1.8f), 0.3f),
            Raised(Burst(Shapes::Star(), {kGold, kLemon, color}, 14, 4, 0.17f), 0.3f)};
}

Layers StatusWakes() {
    return {Wave(kWhite, 1.5f), Wave(kLemon, 1.2f, ParticleFacing::Up, 0.18f),
            Rising(Shapes::Sparkle(), {kWhite, kLemon}, 22, 0.13f, 0.6f)};
}

Layers Hit() {
    // A blow lands on a body, not on the ground, so the ring faces the camera. That also cuts its
    // life to 0.28 seconds, as long as the slowest streak lasts.
    return {Wave(kWhite, 0.9f, ParticleFacing::Camera), Streaks(kLemon, 9, 4.5f),
            Stamp(Shapes::Sparkle(), kWhite, 0.45f, 0.2f)};
}

Layers Crit() {
    return {Wave(kOrange, 1.6f, ParticleFacing::Camera), Streaks(kOrange, 16, 7),
            Burst(Shapes::Star(), {kGold, kOrange, kLemon}, 10, 4.5f, 0.2f), Stamp(Shapes::Star(), kGold, 0.9f, 0.26f),
            Stamp(Shapes::Sparkle(), kWhite, 0.8f, 0.2f)};
}

Layers Faint() {
    return {Wave(kWhite, 1.6f), Raised(Puffs({kWhite, kCream, Pale(kMuted, 0.6f)}, 14, 2.2f, 0.5f), 0.15f),
            Raised(Burst(Shapes::Star(), {kGold, kLemon}, 6, 3, 0.16f), 0.4f)};
}

Layers Smoke() {
    return {Raised(Puffs({kWhite, kCream}, 9, 1.8f, 0.38f), 0.1f),
            Raised(Burst(Shapes::Sparkle(), {kLemon, kWhite}, 5, 2.5f, 0.16f), 0.2f)};
}

/// Shown on the canvas, not in the world.
void BuildFeedEffect(Object& root) {
    // The qualifier picks the burst made of widgets; a plain Burst would be the particle layer of
    // the kit. For the same reason Build makes this template directly and not through Effect.
    care::Burst("heart", 5, 520).ApplyTo(root);
}

Layers Collect() {
    return {Wave(kGold, 1.5f), Raised(Burst(Shapes::Star(), {kGold, kLemon, kWhite}, 14, 3.5f, 0.18f), 0.5f),
            Rising(Shapes::Sparkle(), {kGold, kWhite}, 24, 0.16f, 0.6f)};
}

Layers Confetti() {
    ParticleSettings paper = Burst(Shapes::Square(), {kGold, kPink, kInfo, kGo, kAd, kWhite}, 70, 5.5f, 0.075f);
    // Paper is shot up in a cone and then sinks: gravity is weaker than in a plain burst and the
    // pieces live up to 2 seconds instead of 0.8, to leave time for the flutter.
    paper.shape = EmitterShape::Cone;
    paper.coneAngle = 32;
    paper.lifetime = {1.4f, 2};
    paper.drift = kZero;
    paper.gravity = 2.6f;
    paper.flutter = 0.1f;
    paper.stretch = 1.6f;
    return {Wave(kGold, 2), Raised(paper, 0.3f), Raised(Burst(Shapes::Star(), {kGold, kLemon}, 12, 3.5f, 0.16f), 0.8f)};
}

Layers DizzyStars() {
    ParticleSettings stars = Rising(Shapes::Star(), {kGold, kLemon}, 6, 0.2f, kStatusSeconds);
    // Without drift the stars stay level and circle: 360 degrees a second over a life of 1 second
    // is one full turn. They stand 0.1 + 0.65 = 0.75 above the origin, as Raised adds to the
    // offset that Rising has set.
    stars.radius = 0.3f;
    stars.drift = kZero;
    stars.orbit = 360;
    stars.lifetime = 1;
    return {Raised(stars, 0.65f)};
}

/// The skill's own icon floats up over pieces in its colour, so that a status can be told at a glance.
Layers StatusLook(int skillID) {
    const auto aura = [](Sprite sprite, Color color, float size) {
        return Layers{Wave(color, 1.5f),
                      Rising(std::move(sprite), {color, Pale(color, 0.5f)}, 16, size, kStatusSeconds)};
    };
    // Indexed by skill id, so the order must match the values of Status. A status added without a
    // row would get an empty list, and only its icon would show.
    const Layers looks[Status::Count] = {DizzyStars(),
                                         aura(Shapes::Bubble(), kAd, 0.22f),
                                         aura(Shapes::Heart(), kGo, 0.2f),
                                         aura(Shapes::Sparkle(), kGold, 0.24f),
                                         aura(Shapes::Shard(), kTeal, 0.24f),
                                         aura(Shapes::Heart(), kPink, 0.2f),
                                         aura(Shapes::Flame(), kDanger, 0.26f),
                                         aura(Shapes::Bolt(), kInfo, 0.24f),
                                         aura(Shapes::Ring(), kNight, 0.22f)};
    ParticleSettings icon = Stamp(AssetManager::GetSkillAsset(skillID)->icon, kWhite, 0.4f, kStatusSeconds);
    // Undoes the random tilt of Stamp, so that the icon stands upright. At 0.15 a second it climbs
    // about 0.2 in its 1.4 seconds, and the size curve holds it at full size until the end, where
    // Stamp would shrink it early.
    icon.rotation = 0;
    icon.drift = {0, 0.15f, 0};
    icon.sizeOverLife = {0, 1.15f, 1, 1, 1, 1, 1, 1, 0};
    // A copy, since the icon is added to it. The index is in range because EffectsOf passes only 0
    // to Status::Count - 1.
    Layers layers = looks[skillID];
    layers.push_back(Raised(icon, 0.4f));
    return layers;
}

Layers Impact(int element) {
    const ElementLook look = LookOf(element);
    return {Burst(look.piece, look.colors, 9, 3.6f, 0.2f)};
}

std::vector<Template<>> EffectsOf(const char* name, int count, Layers (*layers)(int)) {
    std::vector<Template<>> effects;
    effects.reserve(count);
    // Captured by value, so that each template keeps its own id and does not lean on the loop
    // variable.
    for (int i = 0; i < count; ++i) effects.push_back(Effect(name, [=] { return layers(i); }));
    return effects;
}

}  // namespace

Template<> GetStatusEffect(int skillID) {
    static const auto effects = EffectsOf("StatusEffect", Status::Count, StatusLook);
    // An id outside the table throws here and does not reach the looks.
    return effects.at(skillID);
}

Template<> GetImpactEffect(int element) {
    static const auto effects = EffectsOf("ImpactEffect", Element::Count, Impact);
    return effects.at(element);
}

Template<> GetCelebrationEffect() {
    static const Template<> effect = Effect("CelebrationEffect", Confetti);
    return effect;
}

EffectManager& EffectManager::Build(Object& parent) {
    // Inactive while the fields are filled, so that Awake, which publishes Instance(), runs only
    // when the templates and sounds are in place.
    Object& root = Object::CreateInactive("EffectManager", &parent);
    auto& self = root.Add<EffectManager>();
    self.stepEffect = Effect("StepEffect", Step);
    self.waterSplashEffect = Effect("SplashEffect", Splash);
    self.waterRippleEffect = Effect("RippleEffect", Ripple);
    self.ballExplosionEffect = Effect("BallBurstEffect", [] { return Arrival(kTeal); });
    self.ballExplosionEffect1 = Effect("TowerArrivalEffect", [] { return Arrival(kInfo); });
    self.useSkillEffect = Effect("UseSkillEffect", StatusWakes);
    self.powEffect = Effect("CritEffect", Crit);
    self.hitEffect = Effect("HitEffect", Hit);
    self.deathEffect = Effect("FaintEffect", Faint);
    self.smokeExplosion = Effect("SmokeEffect", Smoke);
    self.feedEffect = Template<>("FeedEffect", BuildFeedEffect);
    self.collectEffect = Effect("CollectEffect", Collect);
    self.toastPanel = WorldToastPanel::Prefab();
    self.battleBallPrefab = BattleBall::Prefab();
    self.hitSounds = {"hit", "hit_heavy"};
    root.SetActive(true);
    return self;
}

}  // namespace wt
