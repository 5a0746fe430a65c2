/*
 * Checks which hooks run, in what order and at what moment, as objects are activated, paused,
 * destroyed, pooled, reparented and moved between scenes. The fixture builds an inactive parent
 * and a child, each with a Probe that writes to one shared trace. A test causes something, steps
 * the runtime where the effect waits for a frame, and compares the trace with the expected order.
 * Taking the trace empties it, so each check sees only what happened since the one before.
 */
#include <gmock/gmock.h>

#include <optional>

#include "engine/scene/probe.h"

namespace wt::testing_scene {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Objects : testing::Test {
    Trace Take() { return std::exchange(trace, {}); }

    // Declared before the runtime and so destroyed after it: a hook that runs while the runtime
    // goes down still finds the trace it writes to.
    Trace trace;
    Runtime runtime;
    // Inactive, so neither probe wakes before a test activates the parent.
    Object& parent = Object::CreateInactive("parent");
    Probe& outer = parent.Add<Probe>(trace);
    Probe& inner = parent.AddChild("child").Add<Probe>(trace);
};

TEST_F(Objects, HooksRunInsideTheCallThatCausesThem) {
    runtime.Step();
    EXPECT_THAT(Take(), IsEmpty());
    parent.SetActive(true);
    // Repeating the call must add nothing to the trace.
    parent.SetActive(true);
    // Each object is woken and enabled before the next one, parent first, all inside SetActive.
    // Start waits for the next step.
    EXPECT_THAT(Take(), ElementsAre("parent.Awake", "parent.OnEnable", "child.Awake", "child.OnEnable"));
    runtime.Step();
    EXPECT_THAT(Take(), ElementsAre("parent.Start", "child.Start", "parent.Update", "child.Update"));

    // The child is now disabled by itself, so the parent's switching off and on passes it by.
    // Start does not come a second time for the parent either.
    inner.SetEnabled(false);
    parent.SetActive(false);
    parent.SetActive(true);
    runtime.Step();
    EXPECT_THAT(Take(), ElementsAre("child.OnDisable", "parent.OnDisable", "parent.OnEnable", "parent.Update"));
}

TEST_F(Objects, FocusIsLostBeforeEveryPauseAndQuitAndOnlyAQuitIsCalledOne) {
    parent.SetActive(true);
    // An inactive object hears none of the announcements below.
    inner.Owner().SetActive(false);
    Take();
    Runtime::SetFocused(false);
    Runtime::SetFocused(true);
    EXPECT_THAT(Take(), ElementsAre("parent.OnFocusChanged(false)", "parent.OnFocusChanged(true)"));
    Runtime::SetPaused(true);
    Runtime::SetPaused(false);
    // The two sides mirror each other: focus goes before the pause begins and returns after it has
    // ended.
    EXPECT_THAT(Take(), ElementsAre("parent.OnFocusChanged(false)", "parent.OnPauseChanged(true)",
                                    "parent.OnPauseChanged(false)", "parent.OnFocusChanged(true)"));
    Runtime::AnnounceQuit();
    EXPECT_THAT(Take(), ElementsAre("parent.OnQuit", "parent.OnFocusChanged(false)"));
}

TEST_F(Objects, DestructionWaitsForTheEndOfTheFrame) {
    parent.SetActive(true);
    runtime.Step();
    Take();
    // A Ref turns false once its object is destroyed, so it can tell the request from the
    // destruction itself.
    const Ref<Probe> handle = inner;
    outer.actIn = "Update";
    outer.action = [&] {
        parent.Destroy();
        // The child is already doomed through its parent; asking twice must still give it one
        // OnDisable and one OnDestroy.
        Destroy(handle);
        EXPECT_TRUE(handle);
    };
    runtime.Step();
    // The child still gets its Update in this frame. Afterwards both are disabled before either is
    // destroyed.
    EXPECT_THAT(Take(), ElementsAre("parent.Update", "child.Update", "parent.OnDisable", "child.OnDisable",
                                    "parent.OnDestroy", "child.OnDestroy"));
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Note("gone"), std::logic_error);
    // Destroying through an empty handle does nothing, whereas calling through it throws.
    Destroy(handle);
}

TEST_F(Objects, EnableAndDisableStayPairedWhateverAHookDoes) {
    const std::vector<std::function<void(Object&)>> meddlings = {
        [](Object& root) { root.SetActive(false); },
        [](Object& root) { root.Destroy(); },
        [](Object& root) { root.Child(0).SetActive(false); },
        [](Object& root) { root.Child(0).SetParent(nullptr); },
        [](Object& root) { root.Child(0).Get<Probe>().Remove(); },
    };
    for (const char* hook : {"Awake", "OnEnable", "Start", "Update", "OnDisable"}) {
        for (const auto& meddle : meddlings) {
            // Held by Ref, because the meddling may destroy or detach either object halfway
            // through the round.
            const Ref<Object> root = Object::CreateInactive("a");
            const Ref<Object> child = root->AddChild("b");
            child->Add<Probe>(trace);
            auto& meddler = root->Add<Probe>(trace);
            meddler.actIn = hook;
            // Acts only the first time, since many of these deeds cause further hooks, and the
            // same hook can come round again.
            meddler.action = [&, done = false]() mutable {
                if (!std::exchange(done, true)) meddle(*root);
            };
            root->SetActive(true);
            runtime.Step();
            if (root) root->SetActive(false);
            Destroy(root);
            // Destroyed separately, as it may no longer be under the root: one of the meddlings
            // detaches it.
            Destroy(child);
            runtime.Step();
            const Trace seen = Take();
            for (const std::string name : {"a", "b"}) {
                const auto count = [&](const char* call) { return std::ranges::count(seen, name + call); };
                EXPECT_EQ(count(".OnEnable"), count(".OnDisable")) << hook;
                // An object destroyed before it ever woke counts zero on both sides, which also
                // passes.
                EXPECT_EQ(count(".Awake"), count(".OnDestroy")) << hook;
            }
        }
    }
}

TEST_F(Objects, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    Log::Capture log;
    outer.actIn = "Update";
    // Calling through an empty Ref throws inside the hook.
    outer.action = [] { Ref<Object>()->Destroy(); };
    parent.SetActive(true);
    runtime.Step();
    // The child comes after the parent that threw, so its Update shows that the frame went on.
    EXPECT_EQ(Take().back(), "child.Update");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Update on parent: used an empty handle to Object")));
}

TEST_F(Objects, ReparentingCanKeepTheWorldPose) {
    parent.SetLocalPose({1, 2, 3}, Euler(0, 90, 0), Vec3(2));
    Object& child = inner.Owner();
    child.SetLocalPosition(kForward);
    // The child's local (0, 0, 1) is scaled by 2, turned by 90 degrees into (2, 0, 0) and moved by
    // (1, 2, 3), which gives (3, 2, 3).
    EXPECT_LT(glm::distance(child.Position(), Vec3(3, 2, 3)), 1e-5f);
    child.SetParent(nullptr, Keep::WorldPose);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(3, 2, 3)), 1e-5f);
    EXPECT_LT(glm::distance(child.Forward(), kRight), 1e-5f);
    EXPECT_EQ(child.LocalScale(), Vec3(2));
    // Free of its inactive parent, the child becomes active.
    EXPECT_TRUE(inner.IsActiveAndEnabled());
}

TEST_F(Objects, ThePoolRestoresThePoseAndEnablesWithoutWaking) {
    const Template<Probe> coin("coin", [&](Object& root) {
        root.Add<Probe>(trace);
        root.SetLocalScale(3);
    });
    Probe& first = Pool::Spawn(coin);
    // Spoils the scale, so that the next spawn has something to restore.
    first.Owner().SetLocalScale(0);
    // Leaves a delayed despawn pending while the next line despawns at once. The third call finds
    // the copy already resting and must not disable it again.
    Pool::Despawn(first, 0.5f);
    Pool::Despawn(first);
    Pool::Despawn(first);
    EXPECT_EQ(&Pool::Spawn(coin), &first);
    EXPECT_EQ(first.Owner().LocalScale(), Vec3(3));
    EXPECT_THAT(Take(), ElementsAre("coin.Awake", "coin.OnEnable", "coin.OnDisable", "coin.OnEnable"));
    // The first copy is in use, so another has to be built.
    EXPECT_NE(&Pool::Spawn(coin), &first);
    // Runs past the half second after which the old despawn would have fallen due.
    runtime.Run(1);
    EXPECT_TRUE(Pool::IsSpawned(first)) << "the earlier user's delayed despawn must not hit the next";
}

TEST_F(Objects, AStockedPoolSpawnsWithoutBuildingAndWakesEachCopyAsItSpawns) {
    const Template<Probe> card("card", [&](Object& root) { root.Add<Probe>(trace); });
    Pool::Stock(card, 3);
    // The stock is a level to reach, not a number to add: three copies already cover two.
    Pool::Stock(card, 2);
    const std::size_t built = AnyTemplate::CopiesBuilt();
    EXPECT_THAT(Take(), IsEmpty());
    for (int i = 0; i < 3; ++i) Pool::Spawn(card, &parent);
    EXPECT_EQ(AnyTemplate::CopiesBuilt(), built) << "three were stocked, and a smaller stock adds none";
    EXPECT_EQ(std::ranges::count(Take(), "card.Awake"), 0) << "under an inactive parent";
    parent.SetActive(true);
    EXPECT_EQ(std::ranges::count(Take(), "card.Awake"), 3);
    // All three stocked copies are in use, so this one has to be built.
    Pool::Spawn(card);
    EXPECT_EQ(AnyTemplate::CopiesBuilt(), built + 1);
}

TEST_F(Objects, ALookupByTypeSeesComponentsAddedAndRemoved) {
    Object& object = Object::CreateInactive("lamp");
    EXPECT_EQ(object.TryGet<Probe>(), nullptr);
    Probe& probe = object.Add<Probe>(trace);
    EXPECT_EQ(object.TryGet<Probe>(), &probe);
    // A lookup by base class finds the same component, and has to notice its removal as well.
    EXPECT_EQ(object.TryGet<Component>(), &probe);
    probe.Remove();
    EXPECT_EQ(object.TryGet<Probe>(), &probe) << "until the end of the frame";
    runtime.Step();
    EXPECT_EQ(object.TryGet<Probe>(), nullptr);
    EXPECT_EQ(object.TryGet<Component>(), nullptr);
}

TEST_F(Objects, ThePoolKeepsOnlyAFewDozenRestingCopies) {
    // A list with a card for every monster owned gives back hundreds at once when it closes.
    const Template<Object> card("card", [](Object&) {});
    std::vector<Ref<Object>> cards;
    for (int i = 0; i < 500; ++i) cards.emplace_back(&Pool::Take(card, nullptr));
    for (const Ref<Object>& spawned : cards) Pool::Despawn(spawned);
    runtime.Step();
    const auto kept = std::ranges::count_if(cards, [](const Ref<Object>& copy) { return bool(copy); });
    // The bounds are loose on purpose of the check: some copies must survive, but far fewer than
    // 500, whatever the exact limit.
    EXPECT_GT(kept, 10);
    EXPECT_LT(kept, 200);
    const Ref<Object> again = &Pool::Take(card, nullptr);
    EXPECT_NE(std::ranges::find(cards, again), cards.end()) << "a resting copy is taken again";
}

TEST_F(Objects, ATemplateThatGoesTakesItsPoolAlong) {
    // Held in an optional so that the template can be destroyed in the middle of the test.
    auto coin = std::make_optional<Template<Object>>("coin", [](Object&) {});
    const Ref<Object> resting = &Pool::Spawn(*coin);
    const Ref<Object> spawned = &Pool::Spawn(*coin);
    const Ref<Object> prototype = &coin->PrototypeObject();
    Pool::Despawn(resting);
    coin.reset();
    runtime.Step();
    EXPECT_FALSE(resting) << "no template is left that could take it again";
    EXPECT_FALSE(prototype);
    // A copy in use outlives its template. It is used again below, hence the assertion.
    ASSERT_TRUE(spawned);
    // With no pool left to rest in, the copy is destroyed instead.
    Pool::Despawn(spawned);
    runtime.Step();
    EXPECT_FALSE(spawned);
}

TEST_F(Objects, ScenesLoadWhenAllowedAndSpareWhatIsKept) {
    Scenes::Register("town", [](Object& root) { root.AddChild("house"); });
    Scenes::Register("fair", [](Object&) {});
    const Ref<Object> house = Scenes::Load("town").Child(0);
    const Ref<Object> kept = Object::Create("kept");
    Scenes::KeepAcrossScenes(kept);
    Scenes::Load("fair", LoadMode::Additive);
    Scenes::Load("fair", LoadMode::Additive);
    // The scene was loaded twice and this removes one of the two, so it is still listed once
    // below.
    Scenes::UnloadAsync("fair");

    const auto load = Scenes::LoadAsync("town");
    // Holds the finished load back: however long the runtime runs, the old scenes stay.
    load->allowActivation = false;
    runtime.Run(0.1f);
    EXPECT_THAT(Scenes::Loaded(), ElementsAre("town", "fair"));
    load->allowActivation = true;
    runtime.Step();
    EXPECT_TRUE(load->done);
    EXPECT_THAT(Scenes::Loaded(), ElementsAre("town"));
    // The new town replaced the old one of the same name, and the old one's objects went with it.
    EXPECT_FALSE(house);
    EXPECT_TRUE(kept);
}

TEST_F(Objects, AnAdditiveSceneMadeCurrentTakesNewObjectsUntilItUnloads) {
    Scenes::Register("town", [](Object&) {});
    Scenes::Register("pit", [](Object& root) { root.AddChild("ladder"); });
    Object& town = Scenes::Load("town");
    Object& pit = Scenes::Load("pit", LoadMode::Additive);
    EXPECT_EQ(Object::Create("before").Parent(), &town);
    Scenes::SetCurrent(*parent.Parent());  // Kept across scenes: no change.
    // A child is enough to name its scene: new objects go under the scene's root, not under the
    // ladder.
    Scenes::SetCurrent(pit.Child(0));
    const Ref<Object> dropped = Object::Create("dropped");
    EXPECT_EQ(dropped->Parent(), &pit);

    Scenes::UnloadAsync("pit");
    runtime.Step();
    // Created while the pit was current, it goes with the pit, and the town becomes current again.
    EXPECT_FALSE(dropped);
    EXPECT_EQ(&Scenes::CurrentRoot(), &town);
}

}  // namespace
}  // namespace wt::testing_scene
