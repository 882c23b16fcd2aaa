/*
 * Sends obstacles and marbles in from the right at the difficulty's interval. Update keeps the
 * time, and CreateBatch adds crane arms to every second batch and then draws one of three ball
 * patterns. Each pattern places its balls first and picks the marble's height from theirs.
 */
#include "minigames/HEL/spawner.h"

namespace zomilo {
namespace {

constexpr float kCraneY = -4.46875f;
constexpr float kSingleCraneChance = 0.7f;

constexpr float kBallEntry = 5.03125f;
// From a ball to its neighbour.
constexpr Vec2 kBallStep{0.6875f, 0.75f};
// That the balls of a batch lie far apart, and not in a cluster.
constexpr float kSpreadChance = 0.7f;
// Two balls that mirror each other leave at least twice this between them.
constexpr float kLeastMirroredY = 1.25f;
// A draw below the first brings one ball, below the second two, and otherwise three.
constexpr float kOneBallBelow = 0.38f;
constexpr float kTwoBallsBelow = 0.75f;

constexpr MarbleConstants kMarble{.direction = MarbleController::Direction::left,
                                  .maxOut = 7.1f,
                                  .shadowSide = RelocateShadow::Direction::up_left,
                                  .z = -4.1f};
constexpr float kMarbleEntry = 5;
constexpr float kMarbleReach = 3.5f;
constexpr float kMarbleClearance = 0.75f;
constexpr float kMarbleNudge = 0.1f;

// From none to that many sixteenths of a unit.
float Sixteenths(int most) { return float(RandomInt(0, most + 1)) / 16; }

// Limits of 1 and 2 draw from 0 to 0.75, so one ball and two are about equally likely. Limits of 2
// and 3 draw from 0.33 to 1, which gives one ball about 7 times in 100, two 55 times and three 37
// times.
Range BallDraws(const HEL_Tuning& tuning) {
    return {tuning.ballsMin == 2 ? 0.33f : (tuning.ballsMin == 3 ? 0.66f : 0),
            tuning.ballsMax == 1 ? kOneBallBelow : (tuning.ballsMax == 2 ? kTwoBallsBelow : 1)};
}

}  // namespace

void HEL_Spawner::Start() {
    // Starts full, so the first batch needs only one more frame's time and not a whole interval.
    timer = rig_.difficulty.frequency;
    rig_.craneArms.Place({Random(-5, 1), kCraneY});
}

void HEL_Spawner::Update() {
    // Time still adds up during a transition, so an overdue batch comes as soon as it ends.
    if (timer > rig_.difficulty.frequency && !Transitioning()) {
        CreateBatch();
        timer = 0;
    } else {
        timer += Time::Delta();
    }
}

void HEL_Spawner::CreateBatch() {
    if (addCraneArm) PlaceCraneArms();
    addCraneArm = !addCraneArm;

    const float draw = Random(BallDraws(rig_.difficulty));
    if (draw < kOneBallBelow) {
        PlaceOneBall();
    } else if (draw < kTwoBallsBelow) {
        PlaceTwoBalls();
    } else {
        PlaceThreeBalls();
    }
}

void HEL_Spawner::PlaceCraneArms() const {
    if (Chance(kSingleCraneChance)) {
        rig_.craneArms.Place({Random(4, 5), kCraneY});
    } else {
        // Standing 1 unit apart, the two arms overlap and act as one longer barrier.
        rig_.craneArms.Place({4, kCraneY});
        rig_.craneArms.Place({5, kCraneY});
    }
}

void HEL_Spawner::PlaceOneBall() const {
    const Vec2 ball{kBallEntry + Sixteenths(8), Random(-2, 2)};
    rig_.balls.Place(ball);
    // The marble takes the other half of the field, at least 1 unit from the ball: a ball at 1.5
    // puts it between -3 and -1.
    PlaceMarble(ball.y > 0 ? Random(-3, -1) : Random(1, 3));
}

void HEL_Spawner::PlaceTwoBalls() const {
    const Vec2 first{kBallEntry + Sixteenths(8), Random(-4, 4)};
    const bool mirrored = Chance(kSpreadChance) && std::abs(first.y) >= kLeastMirroredY;
    // A first ball at 2 puts the second at -2 when mirrored, and otherwise at 1.25. The step goes
    // towards the middle, so the second ball cannot leave the field.
    const float secondY = mirrored ? -first.y : first.y + (first.y < 0 ? kBallStep.y : -kBallStep.y);
    rig_.balls.Place(first);
    rig_.balls.Place({first.x + kBallStep.x, secondY});
    PlaceMarbleClearOf(std::array{first.y, secondY});
}

// Each ball has one of three columns to itself.
void HEL_Spawner::PlaceThreeBalls() const {
    const int first = RandomInt(0, 3);
    int second = RandomInt(0, 3);
    // A repeated column moves on by one, and the three columns add up to 3, which yields the last:
    // 2 and 2 become 2 and 0, leaving 1.
    if (second == first) second = (second + 1) % 3;
    const std::array columns{first, second, 3 - first - second};

    std::array<float, 3> heights{};
    if (Chance(kSpreadChance)) {
        heights = {Random(3, 4), Random(-1, 1), Random(-4, -3)};
    } else {
        // At most 2.5, so that the highest of the three stays within 4.
        const float lowest = Random(-4, 2.5f);
        heights = {lowest, lowest + kBallStep.y, lowest + 2 * kBallStep.y};
    }
    for (size_t i = 0; i < heights.size(); ++i) {
        rig_.balls.Place({kBallEntry + kBallStep.x * float(columns[i]), heights[i]});
    }
    PlaceMarbleClearOf(heights);
}

void HEL_Spawner::PlaceMarbleClearOf(std::span<const float> ballYs) const {
    float y = Random(-kMarbleReach, kMarbleReach);
    // One direction is kept for the whole search, or the marble could swing between two balls
    // forever.
    const float nudge = Chance(0.5f) ? kMarbleNudge : -kMarbleNudge;
    while (std::ranges::any_of(ballYs, [&y](float ballY) { return std::abs(y - ballY) < kMarbleClearance; }))
        y += nudge;
    // A search that ends beyond the reach leaves the batch without a marble: from 2.8, pushed
    // upwards by a ball at 3, it stops near 3.8.
    if (std::abs(y) <= kMarbleReach) PlaceMarble(y);
}

void HEL_Spawner::PlaceMarble(float y) const {
    kMarble.Place({kMarbleEntry + Sixteenths(32), y}, rig_.difficulty.speed);
}

}  // namespace zomilo
