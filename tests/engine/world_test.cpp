/*
 * Pins down the order and timing of the engine's callbacks, delayed calls, scene changes,
 * transforms and random ranges. A Witness writes each callback it gets into a list, and a test
 * steps the Stage and compares that list with the expected one. Work to be done in the middle of a
 * frame is handed to the Witness as its onUpdate. Because the Stage runs one frame while it is
 * being built, objects spawned afterwards get their first frame with the next Step.
 */
#include "engine/stage.h"

namespace zomilo {
namespace {

using testing::ElementsAre;

// Notes its callbacks as "<object> <callback>".
class Witness final : public Component {
  public:
    explicit Witness(Lines& lines) : lines_(lines) {}

    // Runs once, in the next Update, after "update" has been noted.
    std::function<void()> onUpdate;

    void Note(const std::string& what) { lines_.push_back(object().name + ' ' + what); }

  private:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void EarlyUpdate() override { Note("early"); }
    void Update() override {
        Note("update");
        // The action is moved out before it is called, so it may set a new onUpdate, and it does
        // not run again in the next frame.
        if (const auto action = std::exchange(onUpdate, {})) action();
    }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    // The list must outlive the Witness, which may still write while the Stage is torn down. Tests
    // therefore declare their lists before the Stage.
    Lines& lines_;
};

TEST(Frame, RunsItsPhasesInOrderAndEachInCreationOrder) {
    Lines lines;
    Stage stage({{"first", [&](Object& scene) {
                      // Made first, but later in the tree.
                      Object& b = scene.Spawn({.name = "b"});
                      Witness& a = scene.Spawn({.name = "a"}).Add<Witness>(lines);
                      b.Add<Witness>(lines);
                      // A call with no delay still falls in the same frame: after all updates,
                      // before the first "late".
                      a.onUpdate = [&a] { a.Invoke(0, [&a] { a.Note("call"); }); };
                  }}});
    EXPECT_THAT(lines,
                ElementsAre("a awake", "a enable", "b awake", "b enable", "a start", "b start", "a fixed", "b fixed",
                            "a early", "b early", "a update", "b update", "a call", "a late", "b late"));
}

TEST(Frame, WhatIsEnabledInAnUpdateWaitsForTheNextFrameAndStartsOnce) {
    Lines ignored;
    Lines lines;
    Stage stage;
    Witness& first = stage.Spawn().Add<Witness>(ignored);
    Object& late = stage.Spawn({.name = "x", .active = false});
    late.Add<Witness>(lines);
    // The object was inactive when its Witness was added, so "awake" waits for this moment too.
    // Start and the frame's remaining phases are left to the next step.
    first.onUpdate = [&] { late.SetActive(true); };
    stage.Step();
    EXPECT_THAT(std::exchange(lines, {}), ElementsAre("x awake", "x enable"));
    stage.Step();
    EXPECT_THAT(std::exchange(lines, {}), ElementsAre("x start", "x fixed", "x early", "x update", "x late"));

    // Enabling again does not bring a second "start", and with the scale at 0 the fixed phase
    // drops out while the others go on.
    late.SetActive(false);
    late.SetActive(true);
    Time::SetScale(0);
    stage.Step();
    EXPECT_THAT(lines, ElementsAre("x disable", "x enable", "x early", "x update", "x late"));
    EXPECT_EQ(Time::Delta(), 0);
}

TEST(Frame, AnObjectCanDestroyItselfAndItsParentInACallback) {
    Lines lines;
    Stage stage;
    Object& parent = stage.Spawn({.name = "parent"});
    Witness& child = parent.Spawn({.name = "child"}).Add<Witness>(lines);
    const Ref<Witness> ref = &child;
    stage.Step();
    child.onUpdate = [&] {
        // Drops what was noted up to here, "child update" included, so the list shows just what
        // destruction causes. The call due at once is lost with its owner, and destroying the
        // parent as well does not repeat the child's callbacks.
        lines.clear();
        child.Invoke(0, [&] { lines.push_back("call"); });
        child.object().Destroy();
        parent.Destroy();
        // Destruction waits until the callback is over, so the reference still holds here.
        EXPECT_TRUE(ref);
    };
    stage.Step(2);
    EXPECT_THAT(lines, ElementsAre("child disable", "child destroy"));
    EXPECT_FALSE(ref);
}

TEST(DelayedCalls, KeepTheirOrderAndFollowGameTime) {
    Lines ignored;
    Lines calls;
    Stage stage;
    // The owner is inactive, yet its delayed calls come due.
    Witness& owner = stage.Spawn({.active = false}).Add<Witness>(ignored);
    const auto schedule = [&](float seconds, std::string name) {
        return owner.Invoke(seconds, [&calls, name] { calls.push_back(name); });
    };
    schedule(1.0f / 6, "b");
    schedule(0.16f, "a");
    schedule(1.0f / 6, "c");
    owner.CancelInvoke(schedule(0.1f, "cancelled"));

    // Nine frames make 0.15 seconds, short of 0.16, and the 100 frames at scale 0 add nothing. The
    // tenth reaches 1/6: "a" comes first as it was due earlier, while "b" and "c" share a time and
    // keep the order of scheduling.
    stage.Step(9);
    Time::SetScale(0);
    stage.Step(100);
    EXPECT_THAT(calls, ElementsAre());
    Time::SetScale(1);
    stage.Step();
    EXPECT_THAT(calls, ElementsAre("a", "b", "c"));
}

TEST(Scenes, AHeldLoadWaitsAndIsDroppedByTheNext) {
    Lines lines;
    // The name is copied because the parameter is gone by the time the scene is built.
    const auto named = [&](std::string name) { return [&, name](Object& s) { s.Spawn({name}).Add<Witness>(lines); }; };
    Stage stage({{"a", named("a")}, {"b", named("b")}, {"film", named("film")}});
    Scenes& scenes = Scenes::Get();

    const auto dropped = scenes.Load("a");
    stage.Step(3);
    const auto load = scenes.Load("b");
    // The later load has replaced this one, so allowing it builds nothing and it does not get
    // done.
    dropped->Allow();
    stage.Step(3);
    EXPECT_THAT(lines, ElementsAre());

    load->Allow();
    // Even an allowed load waits until the pictures are ready.
    stage.engine.picturesReady = [] { return false; };
    stage.Step();
    EXPECT_FALSE(load->Done());
    stage.engine.picturesReady = [] { return true; };
    stage.Step();
    EXPECT_TRUE(load->Done());
    EXPECT_FALSE(dropped->Done());

    scenes.LoadAdditive("film")->Allow();
    stage.Step();
    EXPECT_TRUE(FindByName("film") && FindByName("b"));
    EXPECT_EQ(scenes.ActiveName(), "b");
    scenes.Unload("film");
    stage.Step();
    EXPECT_TRUE(!FindByName("film") && FindByName("b"));
}

TEST(Scenes, WhatIsKeptSurvivesLoadsButNotARestart) {
    Lines lines;
    Stage stage({{"next", [](Object&) {}}});
    const Ref<Witness> kept = &stage.Spawn().Add<Witness>(lines);
    const Ref<Object> lost = &stage.Spawn();
    kept->object().KeepAcrossScenes();
    Scenes::Get().Load("next")->Allow();
    stage.Step();
    EXPECT_TRUE(kept && !lost);

    // The restart is asked for from inside a callback of the very object it will destroy.
    kept->onUpdate = [] { Scenes::Get().Restart("first"); };
    stage.Step(2);
    EXPECT_FALSE(kept);
    EXPECT_EQ(Scenes::Get().ActiveName(), "first");
}

TEST(Transforms, ReadBackExactlyUnderAnyParent) {
    Stage stage;
    Object& parent = stage.Spawn({.position = {0.3f, -7.1f}, .z = 0.7f, .rotation = 33, .scale = {-1.7f, 0.6f}});
    Object& child = parent.Spawn({.active = false});
    child.SetPosition({-3.125f, 0.1f}, 0.1f);
    child.SetRotation(-0.25f);
    child.SetScale(2);
    // Compared without tolerance: a value worked out again through the turned and mirrored parent
    // could differ in its last digits.
    EXPECT_EQ(child.Position(), Vec2(-3.125f, 0.1f));
    EXPECT_EQ(child.Z(), 0.1f);
    EXPECT_EQ(child.Rotation(), 359.75f);

    parent.Move({1, 0});
    parent.SetScaleY(0.6f);
    EXPECT_NEAR(child.X(), -2.125f, 1e-5);
    EXPECT_NEAR(child.Rotation(), 359.75f, 1e-3);

    const Vec2 before = child.Position();
    child.SetParent(stage.Spawn({.position = {5, 5}, .rotation = 90}));
    EXPECT_EQ(child.Position(), before);
    // In float, 360 - 1e-7 rounds to 360, which must read as 0 and not as a full turn.
    child.SetRotation(-1e-7f);
    EXPECT_EQ(child.Rotation(), 0);
}

TEST(Random, TakesEqualAndReversedEnds) {
    Stage stage;
    EXPECT_EQ(Random(3, 3), 3);
    EXPECT_EQ(RandomInt(3, 3), 3);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        EXPECT_THAT(Random(2, -1), testing::AllOf(testing::Ge(-1), testing::Le(2)));
        drawn.insert(RandomInt(-1, 2));
    }
    // RandomInt leaves out its upper end, so 2 is not drawn. The set is sorted, which makes the
    // order of draws irrelevant.
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1));
}

}  // namespace
}  // namespace zomilo
