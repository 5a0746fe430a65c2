/*
 * Lets components act on each other at random from inside hooks, signals, routines, triggers and
 * tweens, and checks that their hooks still come in order. The callbacks lead to Crowd::Meddle,
 * which may spend one of the frame's deeds on Act, and the hooks this causes lead back to Meddle.
 * The test hands out new deeds each frame, which bounds the recursion.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/pool.h"

namespace wt {
namespace {

class Meddler;

/// A crowd of objects that create, hide, move and destroy each other from inside every kind of callback.
struct Crowd {
    explicit Crowd(int seed);

    void Meddle();
    void Act(Meddler& victim, Meddler& other);

    // Seeded, so that a seed that fails can be run again.
    RandomStream random;
    std::vector<Ref<Meddler>> members;
    Signal<> bell;
    Template<Meddler> source;
    int deedsLeft = 0;  // In this frame: each deed runs hooks that would do more.
    // Goes up in Awake and down in OnDestroy, so it must end at zero.
    int awake = 0;
};

class Meddler : public Component {
public:
    explicit Meddler(Crowd& crowd) : crowd_(crowd) {}

    Routine IEMeddle() {
        for (;;) {
            crowd_.Meddle();
            co_await (crowd_.random.Range(0, 2) == 0 ? EndOfFrame() : Seconds(0.03f));
            // A routine must not resume while its owner is inactive.
            EXPECT_TRUE(Owner().IsActiveInHierarchy());
        }
    }

    void OnBell() { crowd_.Meddle(); }

private:
    enum class Life { Asleep, Off, On, Destroyed };

    void Go(Life from, Life to) {
        // The new state is stored before meddling, because the deed may run further hooks on this
        // same component, and those must find it up to date.
        EXPECT_EQ(std::exchange(life_, to), from);
        crowd_.Meddle();
    }

    void Awake() override {
        ++crowd_.awake;
        crowd_.members.emplace_back(this);
        crowd_.bell.Connect(this, &Meddler::OnBell);
        Go(Life::Asleep, Life::Off);
    }
    void OnEnable() override { Go(Life::Off, Life::On); }
    // Start and Update change nothing but demand that the component is enabled.
    void Start() override { Go(Life::On, Life::On); }
    void Update() override { Go(Life::On, Life::On); }
    void OnTriggerEnter(Collider&) override { crowd_.Meddle(); }
    void OnTriggerExit(Collider&) override { crowd_.Meddle(); }
    void OnDisable() override { Go(Life::On, Life::Off); }
    void OnDestroy() override {
        --crowd_.awake;
        // Expecting Off means that OnDisable has to come before any destruction.
        Go(Life::Off, Life::Destroyed);
    }

    Crowd& crowd_;
    Life life_ = Life::Asleep;
};

Crowd::Crowd(int seed)
    : random(seed), source("meddler", [this](Object& root) {
          root.Add<SphereCollider>().SetTrigger();
          root.Add<Meddler>(*this);
      }) {}

void Crowd::Meddle() {
    if (deedsLeft <= 0 || random.Range(0, 3) != 0) return;
    --deedsLeft;
    // Clears out the members that are gone, since the picks below are dereferenced without a
    // check.
    std::erase_if(members, [](const Ref<Meddler>& member) { return !member; });
    // Small crowds grow instead of acting, so there are at least six to choose from.
    if (members.size() < 6) return void(source.Instantiate());
    const int count = static_cast<int>(members.size());
    Meddler& victim = *members[random.Range(0, count)];
    Act(victim, *members[random.Range(0, count)]);
}

void Crowd::Act(Meddler& victim, Meddler& other) {
    Object& object = victim.Owner();
    const Action meddle = [this] { Meddle(); };
    switch (random.Range(0, 16)) {
        case 0: return object.Destroy();
        case 1: return object.SetActive(false);
        case 2:
        case 3: return object.SetActive(true);
        case 4: return victim.SetEnabled(random.Range(0, 3) != 0);
        // An object cannot go under its own descendant, so in that case it is detached instead.
        case 5: return object.SetParent(other.Owner().IsInside(object) ? nullptr : &other.Owner());
        case 6: return void(source.Instantiate(object));
        case 7: return void(Pool::Spawn(source));
        case 8: return Pool::Despawn(object, random.Range(0, 2) * 0.05f);
        case 9: return void(victim.StartRoutine(victim.IEMeddle()));
        case 10: return victim.StopAllRoutines();
        case 11: return void(Tweens::Move(object, random.InsideUnitSphere(), 0.1f).OnUpdate(meddle).OnComplete(meddle));
        case 12: return void(Tweens::Sequence(object).Append(Tweens::Scale(other, 1, 0.05f)).AppendCallback(meddle));
        case 13: return Tweens::Kill(object, random.Range(0, 2) == 0);
        case 14: return bell.Emit();
        default: return void(Object::Create("bare").Add<Meddler>(*this).Remove());
    }
}

// Worth most under the sanitizers, which see what it does to memory.
TEST(Reentrancy, HooksStayInOrderWhateverCallbacksDoToEachOther) {
    for (int seed = 1; seed <= 40 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        // Built outside the runtime's scope, since hooks that run while the runtime goes down
        // still use the crowd.
        Crowd crowd(seed);
        {
            Runtime runtime;
            for (int frame = 0; frame < 150; ++frame) {
                // With no deeds left, the hooks of the new member cannot meddle before the frame
                // begins.
                crowd.deedsLeft = 0;
                if (frame % 5 == 0) crowd.source.Instantiate();
                crowd.deedsLeft = crowd.random.Range(0, 40);
                runtime.Step();
            }
            crowd.deedsLeft = 0;
        }
        EXPECT_EQ(crowd.awake, 0);
    }
}

}  // namespace
}  // namespace wt
