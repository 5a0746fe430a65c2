/*
 * Builds the special attacks that can be spawned, one template for each pairing of element and
 * attack kind. The layer functions turn an element's look into particle settings, and BuildAttack
 * hangs these on an object as emitters and fills in the skill component that plays them. Several
 * delays here repeat the waits of the skill's hit routine, so picture and damage agree only while
 * both use the same numbers.
 */
#include "game/monsters/effects/skill_templates.h"

#include "engine/render/particles/particle_system.h"
#include "engine/render/pictures/shapes.h"
#include "game/core/data/ids.h"
#include "game/monsters/effects/particle_kit.h"
#include "game/monsters/effects/special_skills.h"
#include "game/monsters/rules/battle_rules.h"
#include "game/ui/theme.h"

namespace wt {

using namespace fx;

namespace {

// Must equal the number of AttackKind values: it lays out the template table and wraps the species
// formula.
constexpr int kKindCount = 4;
constexpr float kReach = 1.7f;  // From an attacker's mouth to its target.
// Both the wait between a volley's hits and the gap between the drawn slashes, so that they land
// together.
constexpr float kHitIntervalSeconds = 0.32f;
// Indexed by element id, so the order has to follow the ids.
constexpr const char* kElementSounds[Element::Count] = {"leaf", "fire", "water", "ghost", "ice", "thunder"};

Sprite Crescent() {
    return Sprite::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
        <path d="M2 42Q32 4 62 42Q32 22 2 42Z" fill="#fff"/></svg>)");
}

/// Power gathers from all round.
Layers Charge(const ElementLook& look) {
    // Negative speed pulls the pieces inward by 1.9 * 0.3 = 0.57 units, so one born at the 0.75
    // rim dies short of the centre. The layers loop until FireFx stops and clears them.
    return {{.sprite = look.piece,
             .rate = 45,
             .loop = true,
             .radius = 0.75f,
             .lifetime = 0.3f,
             .speed = -1.9f,
             .size = {0.1f, 0.17f},
             .rotation = {0, 360},
             .colors = look.colors,
             .colorOverLife = {kWhite.WithAlpha(0), kWhite, kWhite},
             .worldSpace = false},
            {.sprite = Shapes::Ring(),
             .rate = 5,
             .loop = true,
             .lifetime = 0.4f,
             .speed = 0,
             .size = 1.2f,
             .colors = {theme::Pale(look.color)},
             .colorOverLife = {kWhite.WithAlpha(0), kWhite},
             .sizeOverLife = {1, 0.1f},
             .worldSpace = false},
            {.additive = true,
             .rate = 10,
             .loop = true,
             .lifetime = 0.3f,
             .speed = 0,
             .size = 0.7f,
             .colors = {look.color},
             .worldSpace = false}};
}

Layers Orb(const ElementLook& look) {
    // A single particle, so its 6 seconds must outlast both the charge and the flight; Explode
    // clears it. Local space makes it ride along with the missile.
    const auto disc = [](Color color, float size) {
        return ParticleSettings{.sprite = Shapes::Disc(),
                                .burst = 1,
                                .lifetime = 6,
                                .speed = 0,
                                .size = size,
                                .colors = {color},
                                .colorOverLife = {kWhite},
                                .sizeOverLife = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
                                .worldSpace = false,
                                .alwaysOnTop = true};
    };
    // Spawning by distance keeps the trail dense in flight: at the missile's speed of 5 it adds 26
    // * 5 = 130 pieces a second to the steady 20.
    return {{.sprite = look.piece,
             .rate = 20,
             .ratePerDistance = 26,
             .loop = true,
             .radius = 0.14f,
             .lifetime = {0.25f, 0.45f},
             .speed = 0.5f,
             .size = {0.16f, 0.28f},
             .rotation = {0, 360},
             .spin = {-200, 200},
             .colors = look.colors,
             .sizeOverLife = {1, 0.3f}},
            disc(look.color, 0.38f),
            disc(theme::Pale(look.color, 0.8f), 0.25f)};
}

Layers Explosion(const ElementLook& look) {
    return {Puffs({look.color, theme::Pale(look.color, 0.6f)}, 8, 3, 0.36f), Flash(look.color, 1.2f),
            Wave(look.color, 2, ParticleFacing::Camera), Burst(look.piece, look.colors, 22, 5.5f, 0.28f),
            Burst(look.accent, {kWhite, look.color}, 10, 4, 0.15f)};
}

/// It leaves along the emitter's up.
Layers Stream(const ElementLook& look) {
    // Speed times lifetime sets how far the stream gets: from 4.4 * 0.36 = 1.6 to 5.2 * 0.46 = 2.4
    // units, around kReach. The two copies below keep both values and so reach as far.
    const ParticleSettings pieces = {.sprite = look.piece,
                                     .rate = 90,
                                     .loop = true,
                                     .shape = EmitterShape::Cone,
                                     .radius = 0.04f,
                                     .coneAngle = 9,
                                     .lifetime = {0.36f, 0.46f},
                                     .speed = {4.4f, 5.2f},
                                     .size = {0.22f, 0.34f},
                                     .rotation = {0, 360},
                                     .spin = {-400, 400},
                                     .colors = look.colors,
                                     .sizeOverLife = {0.3f, 0.8f, 1, 1.1f}};
    ParticleSettings mist = pieces;
    mist.sprite = Shapes::Puff();
    mist.rate = 40;
    mist.size = {0.35f, 0.5f};
    mist.colors = {look.color.WithAlpha(0.55f), theme::Pale(look.color, 0.5f).WithAlpha(0.55f)};
    ParticleSettings glints = pieces;
    glints.sprite = look.accent;
    glints.rate = 30;
    glints.coneAngle = 17;
    glints.size = {0.1f, 0.16f};
    return {mist, pieces, glints};
}

/// The ground erupts in a line towards the target, which then takes three slashes.
Layers Slashes(const ElementLook& look, float firstHitSeconds) {
    constexpr int kEruptions = 5;
    Layers layers;
    for (int i = 1; i <= kEruptions; ++i) {
        // With a first hit at 0.3 s, the eruptions run from 0.06 s at 0.34 units to 0.3 s at 1.7
        // units, so the last breaks out at the target just as the first hit lands.
        const float share = static_cast<float>(i) / kEruptions;
        layers.push_back({.sprite = look.piece,
                          .burst = 7,
                          .delay = firstHitSeconds * share,
                          .shape = EmitterShape::Cone,
                          .radius = 0.12f,
                          .offset = {0, 0.08f, kReach * share},
                          .lifetime = {0.45f, 0.7f},
                          .speed = {1.2f, 2 + share},
                          .size = {0.16f, 0.2f + 0.16f * share},
                          .rotation = {-25, 25},
                          .gravity = 6,
                          .colors = look.colors});
    }
    // The slashes start at 0.3, 0.62 and 0.94 s, when IEHits strikes. There are three because
    // damageCount keeps its default of 3.
    float delay = firstHitSeconds;
    for (const float degrees : {40.0f, -50.0f, 175.0f}) {
        // The smaller white stamp shares the coloured one's delay and angle, which gives the slash
        // a white core with a coloured rim.
        for (const auto& [color, size] : {std::pair{look.color, 1.7f}, std::pair{kWhite, 1.3f}}) {
            ParticleSettings slash = Stamp(Crescent(), color, size, 0.28f);
            slash.delay = delay;
            slash.offset = {0, 0.4f, kReach};
            slash.rotation = degrees;
            slash.spin = 140;
            layers.push_back(slash);
        }
        delay += kHitIntervalSeconds;
    }
    return layers;
}

Layers Downpour(const ElementLook& look) {
    constexpr float kCloudHeight = 1.75f;
    // A drop lives 1.75 / 5 = 0.35 s, enough to fall the whole cloud height. After the 0.1 s delay
    // the first lands at 0.45 s, when the first hit is due; the ripples begin just before, at 0.4
    // s.
    constexpr float kFallSpeed = 5;
    return {{.sprite = look.piece,
             .rate = 48,
             .delay = 0.1f,
             .loop = true,
             .shape = EmitterShape::Box,
             .boxSize = {0.9f, 0.1f, 0.9f},
             .offset = {0, kCloudHeight - 0.15f, 0},
             .lifetime = kCloudHeight / kFallSpeed,
             .speed = 0,
             .size = {0.2f, 0.32f},
             .rotation = {-14, 14},
             .drift = {0, -kFallSpeed, 0},
             .colors = look.colors,
             .colorOverLife = {kWhite}},
            {.sprite = Shapes::Puff(),
             .burst = 8,
             .rate = 14,
             .duration = 3,
             .shape = EmitterShape::Box,
             .boxSize = {0.9f, 0.15f, 0.6f},
             .offset = {0, kCloudHeight, 0},
             .lifetime = 0.8f,
             .speed = 0.05f,
             .size = {0.5f, 0.75f},
             .colors = {theme::Pale(look.color, 0.45f), theme::Pale(look.color, 0.75f)},
             .sizeOverLife = {0.4f, 1, 1, 0.7f}},
            {.sprite = Shapes::Ring(),
             .rate = 16,
             .delay = 0.4f,
             .duration = 3,
             .shape = EmitterShape::Box,
             .boxSize = {1, 0, 1},
             .offset = {0, 0.03f, 0},
             .lifetime = 0.35f,
             .speed = 0,
             .size = 0.5f,
             .colors = look.colors,
             .sizeOverLife = {0.2f, 1},
             .facing = ParticleFacing::Up}};
}

// Sets what the base ShowFx and FireFx rely on for each kind.
template <class Skill>
Skill& AddSkill(Object& root, int element) {
    auto& skill = root.Add<Skill>();
    skill.powerUpFx = AddEmitter(root, "Charge", Charge(LookOf(element)));
    skill.powerUpSound = "boost";
    return skill;
}

// The layers must have been built for the same firstHitSeconds, or the hits drift away from the
// picture.
template <class Skill>
Skill& AddVolley(Object& root, int element, float firstHitSeconds, const Layers& layers) {
    auto& skill = AddSkill<Skill>(root, element);
    skill.timeDamageDelay = firstHitSeconds;
    skill.timeDamage = kHitIntervalSeconds;
    skill.sprayFx = AddEmitter(root, "Volley", layers);
    skill.spraySound = kElementSounds[element];
    return skill;
}

void BuildAttack(Object& root, AttackKind kind, int element) {
    const ElementLook look = LookOf(element);
    switch (kind) {
        case AttackKind::Cleave:
            // A cleave's root stands at the target's ground height, so the charge alone is raised
            // and the eruptions stay low.
            AddVolley<BattleCleaveSkill>(root, element, 0.3f, Slashes(look, 0.3f))
                .powerUpFx->Owner()
                .Translate(kUp * 0.35f);
            break;
        case AttackKind::Spray:
            // Stream shoots along its emitter's up; the quarter turn lays that along the root's
            // forward, which FireFx points at the target.
            AddVolley<BattleSpraySkill>(root, element, 0.35f, Stream(look)).sprayFx->Owner().SetLocalEuler({90, 0, 0});
            break;
        case AttackKind::Rain: AddVolley<BattleRainSkill>(root, element, 0.45f, Downpour(look)); break;
        case AttackKind::Missile: {
            auto& missile = AddSkill<BattleMissilesSkill>(root, element);
            missile.speed = 5;
            missile.idleFx = AddEmitter(root, "Orb", Orb(look));
            missile.explosionFx = AddEmitter(root, "Explosion", Explosion(look));
            missile.shotSound = kElementSounds[element];
            missile.explosionSound = "explosion";
        }
    }
}

}  // namespace

// The first call builds the whole table, which is then kept. Element 2 with Cleave, whose value is
// 2, gives 2 * 4 + 2 = 10, and the loop made entry 10 from kind 10 % 4 = 2 and element 10 / 4 = 2.
// An index outside the table throws.
Template<BattleSpecialSkill> GetAttackPrefab(AttackKind kind, int element) {
    static const auto prefabs = [] {
        std::vector<Template<BattleSpecialSkill>> all;
        all.reserve(Element::Count * kKindCount);
        for (int i = 0; i < Element::Count * kKindCount; ++i) {
            all.emplace_back("SpecialAttack",
                             [i](Object& root) { BuildAttack(root, AttackKind(i % kKindCount), i / kKindCount); });
        }
        return all;
    }();
    return prefabs.at(element * kKindCount + static_cast<int>(kind));
}

// Each stage moves on by one kind and comes round after four. Species 5 at stage 1 gives 2 + 2 + 1
// = 5, and 5 % 4 = 1 is Spray. The sum must not be negative.
AttackKind SpecialAttackOf(int species, int stage) {
    return AttackKind((species / 2 + species % 2 * 2 + stage) % kKindCount);
}

AttackKind AttackOfSkill(int skillID) {
    using enum AttackKind;
    // Indexed by status id, which must be in range. If Status::Count grew without a new entry
    // here, the added status would quietly get Missile, the zero value.
    constexpr AttackKind kKinds[Status::Count] = {Missile, Spray, Rain, Cleave, Missile, Cleave, Spray, Cleave, Rain};
    return kKinds[skillID];
}

}  // namespace wt
