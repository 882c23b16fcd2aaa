/*
 * Puts colliders and bodies on a bare stage, moves them by steps and checks what they touch and
 * where they come to rest. Thing gives each collider a Sensor that counts the calls of the
 * physics, and Ball adds a Body to a circle of radius 0.5. There are 60 steps to a second, which
 * the forces and speeds below are worked out from. Queries such as Raycast need no step.
 */
#include "engine/stage.h"

namespace zomilo {
namespace {

class Sensor final : public Component {
  public:
    int collisions = 0;
    int triggers = 0;
    int stays = 0;
    Vec2 point{};
    // Does nothing by default, because calling an empty std::function would throw.
    std::function<void(Object& other)> onEnter = [](Object&) {};

    void OnCollisionEnter(const Contact& contact) override { Enter(collisions, contact); }
    void OnTriggerEnter(const Contact& contact) override { Enter(triggers, contact); }
    void OnCollisionStay(const Contact&) override { ++stays; }
    void OnTriggerStay(const Contact&) override { ++stays; }

  private:
    void Enter(int& count, const Contact& contact) {
        // The count and the point are stored before the callback, which may destroy this very
        // object.
        ++count;
        point = contact.point;
        onEnter(contact.other);
    }
};

class PhysicsTest : public testing::Test, protected Stage {
  protected:
    Object& Thing(Vec2 position, Collider::Def collider) {
        Object& object = Spawn({.position = position});
        object.Add<Collider>(std::move(collider));
        object.Add<Sensor>();
        return object;
    }
    Body& Ball(Vec2 position, Body::Def body = {}, float restitution = 0) {
        return Thing(position, {.shape = Circle{0.5f}, .restitution = restitution}).Add<Body>(body);
    }
    // The top of the floor is at y = 0, so a ball at rest on it has its center at 0.5.
    Object& Floor() { return Thing({0, -0.5f}, {.shape = Box{20, 1}}); }
    static Sensor& SensorOf(const Component& component) { return component.object().Get<Sensor>(); }
};

TEST_F(PhysicsTest, CollidersMeetWithoutBodiesOncePerOverlap) {
    for (const auto& [firstIsTrigger, secondIsTrigger] : {std::pair{false, false}, {true, false}, {true, true}}) {
        Object& a = Thing({0, 0}, {.shape = Capsule{1, 2}, .trigger = firstIsTrigger});
        Object& b = Thing({3, 0}, {.shape = Box{1, 1}, .trigger = secondIsTrigger});
        const auto enters = [&](Object& o) {
            // One trigger makes the contact a trigger for both sides. Looking at the first is
            // enough, as no case has only the second as a trigger.
            return firstIsTrigger ? o.Get<Sensor>().triggers : o.Get<Sensor>().collisions;
        };
        Step(2);
        EXPECT_EQ(enters(a), 0);

        // The half widths are 0.5 each, so at a distance of 0.9 the two overlap by 0.1.
        b.SetX(0.9f);
        Step(2);
        b.SetScale({-1.5f, 2});
        Step();
        // Three steps of overlap give three stays, since the step of the enter counts as well.
        // Mirroring and scaling b does not start a new contact.
        EXPECT_EQ(std::tuple(enters(a), enters(b), a.Get<Sensor>().stays), std::tuple(1, 1, 3));

        // Off and on again between two steps still ends the old contact, so the next step enters
        // anew.
        b.Get<Collider>().SetEnabled(false);
        b.Get<Collider>().SetEnabled(true);
        Step();
        EXPECT_EQ(enters(a), 2);
        a.Destroy();
        b.Destroy();
    }
}

TEST_F(PhysicsTest, ABulletThatVanishesHitsOneTargetAndNoMore) {
    Object& bullet = Thing({0, 0}, {.shape = Circle{1}});
    // The bullet overlaps both targets in the same step. Once it is destroyed in the first
    // contact, the second must not be reported.
    bullet.Get<Sensor>().onEnter = [&](Object&) { bullet.Destroy(); };
    const Sensor& first = Thing({-1, 0}, {.shape = Circle{0.5f}}).Get<Sensor>();
    const Sensor& second = Thing({1, 0}, {.shape = Circle{0.5f}}).Get<Sensor>();
    Step(2);
    EXPECT_EQ(first.collisions, 1);
    EXPECT_EQ(second.collisions, 0);
}

TEST_F(PhysicsTest, LayersKeepCollidersApart) {
    // The floor ignores the ball's layer, so the ball falls through it without a call.
    Thing({0, -0.5f}, {.shape = Box{20, 1}, .ignores = kDefaultLayer});
    const Body& ball = Ball({0, 1});
    Step(60);
    EXPECT_LT(ball.object().Y(), -2);
    EXPECT_EQ(SensorOf(ball).collisions, 0);
}

TEST_F(PhysicsTest, ABodyLandsRestsAndKeepsWhatDidNotMove) {
    Object& floor = Floor();
    Body& ball = Ball({0.1f, 2}, {.gravityScale = 6, .freezeRotation = true}, 0.3f);
    Step(120);
    const int landings = SensorOf(ball).collisions;
    for (int i = 0; i < 30; ++i) {
        Step();
        // Compared exactly: at rest no trace of gravity may be left in the velocity. X is exact as
        // well, as nothing moved the ball sideways.
        EXPECT_EQ(ball.velocity.y, 0);
    }
    EXPECT_EQ(ball.object().X(), 0.1f);
    EXPECT_NEAR(ball.object().Y(), 0.5f, 0.02f);
    EXPECT_NEAR(SensorOf(ball).point.y, 0, 0.03f);

    // Teleported along the floor, it is still on it; and the floor, moved up, lifts it without throwing it.
    ball.object().SetX(3);
    Step();
    floor.Move({0, 0.2f});
    Step(30);
    EXPECT_EQ(SensorOf(ball).collisions, landings);
    EXPECT_NEAR(ball.object().Y(), 0.7f, 0.02f);
}

TEST_F(PhysicsTest, ForcesAddUpForOneStepAndSurviveAVelocityWrite) {
    Body& ball = Ball({0, 0}, {.mass = 4, .gravityScale = 0});
    ball.AddForce({100, 0});
    ball.AddForce({140, 0});
    // Writing the velocity does not discard the forces: 100 + 140 = 240, divided by mass 4 and 60
    // steps, adds 1 to x. It is still 1 after five steps, so the force acted in one step only.
    ball.velocity = {0, 1};
    Step(5);
    EXPECT_NEAR(ball.velocity.x, 1, 1e-5);

    // Three times the size keeps the mass at 4, so another 240 adds 1 again.
    ball.object().SetScale(3);
    ball.AddForce({240, 0});
    Step();
    EXPECT_NEAR(ball.velocity.x, 2, 1e-5);

    ball.AddForce({240, 0});
    // Switching the object off drops both the velocity and the force that was waiting.
    ball.object().SetActive(false);
    ball.object().SetActive(true);
    Step();
    EXPECT_EQ(ball.velocity, Vec2(0, 0));
}

TEST_F(PhysicsTest, SlowAndFastBodiesBounce) {
    Thing({0, 0}, {.shape = Box{0.1f, 20}, .friction = 0});
    // The slow ball must not be taken for one at rest. The fast one moves a whole unit in a step,
    // ten times the thickness of the wall, and must not pass through.
    for (const float speed : {0.3f, 60.0f}) {
        // The balls touch the wall at x = -0.55. The start leaves 0.05 plus an eighth of a second
        // of travel, so both arrive within the 40 steps.
        Body& ball = Ball({-0.6f - speed / 8, 0}, {.gravityScale = 0}, 1);
        ball.velocity = {speed, 0};
        Step(40);
        EXPECT_NEAR(ball.velocity.x, -speed, speed * 0.01f);
        EXPECT_EQ(SensorOf(ball).collisions, 1);
        ball.object().Destroy();
    }
}

TEST_F(PhysicsTest, FrozenAxesHoldAgainstABlow) {
    for (const bool freezeX : {false, true}) {
        Body& target = Ball({0, 0.3f}, {.freezeX = freezeX, .freezeY = true, .freezeRotation = true});
        Body& blow = Ball({-1, 1.5f}, {.mass = 5, .gravityScale = 0});
        blow.velocity = {5, -5};
        Step(30);
        EXPECT_EQ(SensorOf(target).collisions, 1);
        EXPECT_EQ(target.object().Y(), 0.3f);
        // The blow moves the target sideways exactly when x is free, while the frozen y keeps its
        // value to the bit.
        EXPECT_EQ(target.object().X() == 0, freezeX);
        target.object().Destroy();
        blow.object().Destroy();
    }
}

TEST_F(PhysicsTest, ASliderFollowsItsRailToTheLimit) {
    Object& rail = Spawn({.position = {0, -2.5f}});
    const Body& hook = Ball({0, -2.5f}, {.gravityScale = 30, .drag = 2, .slider = Body::Slider{&rail, -3.5f, 3.5f}});
    Step(30);
    EXPECT_NEAR(glm::distance(hook.object().Position(), {0, -2.5f}), 0, 0.01f);
    // A turn of 3 degrees lowers the left end, so the hook slides there and stops at -3.5,
    // measured along the rail.
    rail.SetRotation(3);
    Step(120);
    EXPECT_NEAR(glm::distance(hook.object().Position(), rail.ToWorld().Point({-3.5f, 0})), 0, 0.02f);
}

TEST_F(PhysicsTest, AOneWayPlatformCarriesOnlyFromAbove) {
    Thing({0, 0}, {.shape = Box{4, 0.5f}, .oneWay = true});
    Body& ball = Ball({0, -1.5f});
    ball.velocity = {0, 8};
    // Long enough to rise through the platform without a contact. Falling back, the ball lands on
    // the top at 0.25, with its center at 0.75.
    Step(40);
    EXPECT_EQ(SensorOf(ball).collisions, 0);
    Step(120);
    EXPECT_NEAR(ball.object().Y(), 0.75f, 0.02f);
}

TEST_F(PhysicsTest, AChildColliderBelongsToTheBodyAboveAndMirrorsWithIt) {
    Object& figure = Spawn();
    figure.Add<Body>({.gravityScale = 0});
    const Sensor& sensor = figure.Add<Sensor>();
    // The triangle's corners are at (2, 0), (3, 0) and (2, 1), away from the circle. Mirroring the
    // parent takes them to (-2, 0), (-3, 0) and (-2, 1), around it. The sensor sits on the parent,
    // next to the body, and still gets the call.
    figure.Spawn({.position = {2, 0}}).Add<Collider>({.shape = Polygon{{{0, 0}, {1, 0}, {0, 1}}}, .trigger = true});
    Thing({-2.2f, 0.2f}, {.shape = Circle{0.1f}});
    Step();
    EXPECT_EQ(sensor.triggers, 0);
    figure.SetScaleX(-1);
    Step();
    EXPECT_EQ(sensor.triggers, 1);
    // Shrinks the triangle to a point; the step only has to get through it.
    figure.SetScale(0);
    Step();
}

TEST_F(PhysicsTest, QueriesSeeThisFramesTransforms) {
    Object& far = Thing({9, 9}, {.shape = Box{1, 1}, .layer = Layer(3)});
    Object& around = Thing({0, 0}, {.shape = Circle{1}, .trigger = true});
    // No step follows, so the queries have to find the box at its new place by themselves.
    far.SetPosition({4, 0});

    // The direction is not of length 1, yet distances are in units: from 0.2 to the box's side at
    // 3.5 is 3.3. The ray starts inside the circle, which is therefore hit at distance 0.
    const std::vector<RayHit> hits = RaycastAll({0.2f, 0}, {0.5f, 0}, kEndlessRay);
    ASSERT_EQ(hits.size(), 2);
    EXPECT_EQ(std::pair(hits[0].object, hits[0].distance), std::pair(&around, 0.0f));
    EXPECT_NEAR(hits[1].distance, 3.3f, 1e-3);
    // The layer leaves out the circle. The box is 3.5 away, so a ray of 3.4 finds nothing.
    EXPECT_EQ(Raycast({0, 0}, {1, 0}, 5, Layer(3))->object, &far);
    EXPECT_FALSE(Raycast({0, 0}, {1, 0}, 3.4f, Layer(3)));

    EXPECT_EQ(&OverlapPoint({4.4f, 0.4f})->object(), &far);
    // Within the circle's bounds but 1.13 from its center, so outside the circle itself.
    EXPECT_FALSE(OverlapPoint({0.8f, 0.8f}));
    // Circle and box are both 1.25 away from this point: a radius of 1.3 reaches the two, and 1.2
    // reaches neither.
    EXPECT_EQ(OverlapCircle({2.25f, 0}, 1.3f).size(), 2);
    EXPECT_EQ(OverlapCircle({2.25f, 0}, 1.2f).size(), 0);
}

}  // namespace
}  // namespace zomilo
