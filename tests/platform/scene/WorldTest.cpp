/*
 * Checks the order in which a world wakes, runs, disables and destroys its components, and how
 * scenes, transforms and routines behave from frame to frame. Probes and routines append to the
 * fixture's one `trace`. A test acts, runs frames and compares what `Take` hands over, which also
 * empties the trace for the next step.
 */
#include "support/SceneTest.h"

namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class Probe : public Component {
public:
    Probe(Trace& inTrace, std::string inName) : trace(inTrace), name(std::move(inName)) {}

private:
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep(float) override { Note("physics"); }
    void OnFrame(float) override { Note("frame"); }
    void OnAfterFrame(float) override { Note("after"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const std::string& call) { trace.push_back(name + " " + call); }

    Trace& trace;
    std::string name;
};

class WorldTest : public SceneTest {
protected:
    Trace Take() { return std::exchange(trace, {}); }
    ObjectTemplate SceneOf(std::string name) {
        // Holds `this` but a copy of the name, so a scene may be built from it as long as the
        // fixture lives.
        return {name, [this, name](SceneObject& scene) { scene.Add<Probe>(trace, name); }};
    }
    // The trace belongs to this class and dies before the members of its base, so the probes' last
    // notes have to be written here.
    void TearDown() override { world.Shutdown(); }

    Trace trace;
};

TEST_F(WorldTest, CallsComponentsInOrderOfCreation) {
    SceneObject& object = root.Instantiate({"Pair", [&](SceneObject& pair) {
                                                pair.AddChild("Child").Add<Probe>(trace, "a");
                                                pair.Add<Probe>(trace, "b");
                                                // Nothing is told while the object is still being
                                                // put together. Waking waits for the whole of it and
                                                // then follows the order in which the components
                                                // were added, not that of parent and child.
                                                EXPECT_THAT(trace, testing::IsEmpty());
                                            }});
    EXPECT_THAT(Take(), ElementsAre("a wake", "a enable", "b wake", "b enable"));

    // Long enough for one physics step; the frames of zero seconds below have none.
    world.RunFrame(0.03f);
    EXPECT_THAT(Take(), ElementsAre("a start", "b start", "a physics", "b physics", "a frame", "b frame", "a after",
                                    "b after"));

    // Switched off and on again, a component keeps its place and does not start again.
    object.FindChild("Child")->SetActive(false);
    world.RunFrame(0);
    object.FindChild("Child")->SetActive(true);
    world.RunFrame(0);
    EXPECT_THAT(Take(),
                ElementsAre("a disable", "b frame", "b after", "a enable", "a frame", "b frame", "a after", "b after"));
}

TEST_F(WorldTest, DestructionWaitsForTheEndOfTheFrame) {
    SceneObject& object = root.AddChild("Doomed");
    const Handle<Probe> probe = object.AddChild("Child").Add<Probe>(trace, "a");
    const Handle<SceneObject> late = root.AddChild("Late");
    object.Destroy();
    // Asking twice must not destroy twice: the trace below has one "a destroy".
    object.Destroy();
    late->Destroy(0.1f);
    // It stays until the frame ends, and even starts and runs in that last frame.
    EXPECT_TRUE(probe);

    world.RunFrame(0.01f);
    EXPECT_FALSE(probe);
    EXPECT_THAT(Take(), ElementsAre("a wake", "a enable", "a start", "a frame", "a after", "a disable", "a destroy"));
    EXPECT_TRUE(late);
    // By its end 0.11 seconds have passed, more than the 0.1 that was asked for.
    world.RunFrame(0.1f);
    EXPECT_FALSE(late);
}

TEST_F(WorldTest, AHeldSceneWaitsAndTheOldOneGoesFirst) {
    world.RegisterScene(2, SceneOf("old"));
    world.RegisterScene(3, SceneOf("new"));
    world.LoadScene(2);
    const Handle<SceneLoad> load = world.LoadScene(3);
    // Holds the load short of its end: five frames on, it still reports 0.9 and its scene is not
    // among the loaded ones.
    load->allowActivation = false;
    host.RunFrames(5);
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_THAT(world.LoadedScenes(), ElementsAre(2));
    const Handle<SceneObject> kept = world.SceneRoot(2)->AddChild("Kept");
    // Frees the object from the fate of its scene, so that it outlives the unloading below.
    kept->KeepAcrossScenes();

    // Drops the old scene's notes of starting up.
    Take();
    load->allowActivation = true;
    world.UnloadScene(2, [&] { trace.emplace_back("unloaded"); });
    // One frame does the whole exchange: the old scene is disabled, destroyed and reported as
    // unloaded before the new one wakes.
    world.RunFrame(0);
    EXPECT_THAT(Take(), ElementsAre("old disable", "old destroy", "unloaded", "new wake", "new enable", "new start",
                                    "new frame", "new after"));
    EXPECT_TRUE(kept);
}

TEST_F(WorldTest, ChildrenFollowTheirParent) {
    SceneObject& parent = root.AddChild("Parent", {10, 0, 0});
    SceneObject& child = parent.AddChild("Child", {0, 0, 1});
    EXPECT_EQ(child.Position(), Vec3(10, 0, 1));

    parent.SetLocalScale(Vec3{2});
    // Turns the parent's forward axis, z, towards x. With a scale of 2, the child's offset of 1
    // along z becomes 2 along x: 10 + 2 = 12.
    parent.LookAt({20, 0, 0});
    EXPECT_LT(glm::distance(child.Position(), {12, 0, 0}), 1e-5f);
    // This is a position in the world, so the parent's turn and scale must be undone to place the
    // child.
    child.SetPosition({3, 4, 5});
    EXPECT_LT(glm::distance(child.Position(), {3, 4, 5}), 1e-5f);
}

Routine Inner(Trace& trace) {
    trace.emplace_back("inner");
    co_await Seconds{0.25f};
}

Routine Outer(Trace& trace) {
    co_await EndOfFrame{};
    trace.emplace_back("first end");
    co_await EndOfFrame{};
    co_await Inner(trace);
    trace.emplace_back("done");
}

TEST_F(WorldTest, RoutinesWaitForFrameEndsSecondsAndEachOther) {
    auto& owner = root.AddChild("Owner").Add<Component>();
    const RoutineId id = owner.StartRoutine(Outer(trace));
    // One entry for each frame. The second end of frame leads straight into `Inner`, whose 0.25
    // seconds take three frames of 0.1, as two make only 0.2.
    const Trace expected[] = {{"first end"}, {"inner"}, {}, {}, {"done"}};
    for (const Trace& step : expected) {
        EXPECT_TRUE(owner.IsRoutineRunning(id));
        world.RunFrame(0.1f);
        EXPECT_EQ(Take(), step);
    }
    EXPECT_FALSE(owner.IsRoutineRunning(id));
}

class ChildHider : public Component {
    // Needs an object with a child, and switches that child off while the parent's own
    // deactivation is still under way.
    void OnDisable() override { Object().Children().front()->SetActive(false); }
};

TEST_F(WorldTest, AChildThatIsSwitchedOffWhileItsParentGoesDownIsStillDisabled) {
    SceneObject& object = root.AddChild("Parent");
    object.Add<ChildHider>();
    object.AddChild("Child").Add<Probe>(trace, "child");
    Take();
    object.SetActive(false);
    // Told once, although both the parent and the hider switch the child off.
    EXPECT_THAT(Take(), ElementsAre("child disable"));
}

Routine SwitchOwnObject(SceneObject& object, Trace& trace) {
    co_await NextFrame{};
    // Ends the routine but cannot stop code that is already running: it goes on to its next
    // `co_await` and is not resumed from there, even though the object is active again.
    object.SetActive(false);
    object.SetActive(true);
    trace.emplace_back("ran on to its next wait");
    co_await NextFrame{};
    trace.emplace_back("came back");
}

TEST_F(WorldTest, ARoutineThatDeactivatesItsOwnObjectEnds) {
    SceneObject& object = root.AddChild("Owner");
    object.Add<Component>().StartRoutine(SwitchOwnObject(object, trace));
    host.RunFrames(5);
    EXPECT_THAT(trace, ElementsAre("ran on to its next wait"));
}

}  // namespace
