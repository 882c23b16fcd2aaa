#include "minigames/CNN/volleys.h"

namespace zomilo {
namespace {

// Seconds from the start of the scene, or a reset, to the first volley.
constexpr float kFirstDelay = 0.5f;

// Times the level's speeds.
constexpr Vec2 kRise{-1, 1.5f};
constexpr Vec2 kFall{0.5f, -2};
constexpr Range kSpeedModifier{0.75f, 1.5f};

// Shots leave small, from afar, and come down large.
constexpr float kRisingScale = 0.75f;
constexpr float kFallingScale = 1.25f;
constexpr float kShotDepth = -3;

constexpr float kOutAbove = 6;
constexpr float kOutBelow = -5;
// Where the first cannon's shot begins to fall, and how far apart the others are.
constexpr Vec2 kFirstColumn{-5.5f, 7};
constexpr float kColumnSpacing = 2;
constexpr Range kVariation{-0.25f, 0.25f};

constexpr MarbleConstants kMarble{
    .maxOut = 10, .shadowColor = Color::Grey(30), .shadowSide = RelocateShadow::Direction::up_right, .z = kShotDepth};

const SoundEffect kCannonShoot{Sound{"minigames/CNN/cannon-shoot"}};
const SoundEffect kBallFlying{Sound{"minigames/CNN/ball-flying"}, {0.75f, 1}};

}  // namespace

void CNN_BallSpawner::Update() {
    if (rig_.reset.reset) {
        timer = 0;
    } else if (timer <= kFirstDelay || Transitioning()) {
        timer += Time::Delta();
    } else if (newBatch) {
        Fire();
    }
    if (std::ranges::any_of(balls, [](const Shot& shot) { return !shot.object; })) return;

    MoveShots();
    if (!IsOut()) return;
    if (ascending) {
        Regroup();
    } else if (!Transitioning()) {
        EndVolley();
    }
}

void CNN_BallSpawner::Fire() {
    newBatch = false;
    ascending = true;
    balls = {};
    // The first marble does not come down in the column furthest from the boat.
    const auto marbleCannon = size_t(RandomInt(std::exchange(firstBall, false) ? 1 : 0, kCannons));
    LoadMarble(marbleCannon);
    LoadCannonballs();

    kCannonShoot.Play();
    kBallFlying.Play();
    for (size_t cannon = 0; cannon < balls.size(); ++cannon) {
        Object& shot = *balls[cannon].object;
        shot.SetScale(kRisingScale);
        if (shot.ActiveSelf()) rig_.cannonParticles[cannon].SetActive(true);
    }
}

void CNN_BallSpawner::LoadMarble(size_t cannon) {
    Object& marble = kMarble.Place(Muzzle(cannon), 0)->object();
    marble.SetParent(object());
    balls[cannon].object = &marble;
}

void CNN_BallSpawner::LoadCannonballs() {
    int loaded = 0;
    for (Object* cannonball : rig_.cannonballs) {
        auto cannon = size_t(RandomInt(0, kCannons));
        while (balls[cannon].object) cannon = (cannon + 1) % balls.size();
        cannonball->SetPosition(Muzzle(cannon), kShotDepth);
        cannonball->SetActive(loaded++ < rig_.difficulty.cannonballMax);
        balls[cannon] = {cannonball, Random(kSpeedModifier)};
    }
}

Vec2 CNN_BallSpawner::Muzzle(size_t cannon) const { return {cannonsPosX[cannon], object().Y() + kCannonsY}; }

void CNN_BallSpawner::MoveShots() const {
    const Vec2 velocity = ascending ? kRise * rig_.difficulty.speedUp : kFall * rig_.difficulty.speedDown;
    for (const Shot& shot : balls) shot.object->Move(velocity * (shot.speedModifier * Time::Delta()));
}

bool CNN_BallSpawner::IsOut() const {
    return std::ranges::all_of(balls, [this](const Shot& shot) {
        return ascending ? shot.object->Y() >= kOutAbove : shot.object->Y() <= kOutBelow;
    });
}

void CNN_BallSpawner::Regroup() {
    ascending = false;
    Vec2 column = kFirstColumn + Vec2{Random(kVariation), 0};
    for (const Shot& shot : balls) {
        // Behind the curtain, the marble may already have gone back to the pool that the next minigame draws from.
        const bool handedBack = shot.object->tag == Tag::marble && Transitioning();
        shot.object->SetScale(handedBack ? 1 : kFallingScale);
        shot.object->SetPosition(column);
        column.x += kColumnSpacing;
    }
    rig_.cannonParticles.DeactivateAll();
}

void CNN_BallSpawner::EndVolley() {
    for (const Shot& shot : balls) shot.object->SetActive(false);
    newBatch = true;
    ascending = true;
}

}  // namespace zomilo
