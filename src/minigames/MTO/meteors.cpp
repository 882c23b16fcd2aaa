#include "minigames/MTO/meteors.h"

namespace zomilo {
namespace {

constexpr float kEntryHeight = 5;
constexpr Bounds kBounds{.left = -5, .right = 5, .bottom = -5, .top = 6};
// Meteors that meet above this, out of sight, do each other no harm.
constexpr float kHighestClash = 4.3f;
// Outside, fragments would come too suddenly on the ship, or from nowhere.
constexpr Bounds kShatterBounds{.left = -4.2f, .right = 4.2f, .bottom = -2.5f};

constexpr Color hitColor{255, 0, 0};
constexpr float kHitColorTime = 0.25f;
// Units a second at which the tail has its full length.
constexpr float kFullTailSpeed = 4;

constexpr MarbleConstants kMarble{.direction = MarbleController::Direction::down, .maxOut = 6, .shadowColor = kBlack};
constexpr float kMarbleSpeed = 7;

const SoundEffect kMeteorHit{Sound{"minigames/MTO/meteor-hit"}, {0.6f, 0.8f}, {0.75f, 1.25f}};
const SoundEffect kMeteorAgainstMeteor{Sound{"minigames/MTO/meteor-against-meteor"}, {0.6f, 0.8f}, {0.75f, 1.25f}};
const SoundEffect kExplosion{Sound{"minigames/MTO/explosion"}, {0.6f, 0.8f}, {0.5f, 1.5f}};

}  // namespace

void MTO_MeteorController::Launch(float force, int hitsToTake) {
    object().SetRotation(0);
    life = hitsToTake;
    speed = force;
    // It may have burst while it was red.
    colorTimer = 0;
    rig_.sr.color = kWhite;
    // Until it moves, the tail would point where its last flight left it.
    rig_.tail.SetScale(0);
    rig_.rb.AddForce({Random(-speed / 2, speed / 2), -speed});
}

void MTO_MeteorController::FixedUpdate() {
    if (colorTimer > 0) {
        colorTimer -= Time::kStep;
        if (colorTimer <= 0) rig_.sr.color = kWhite;
    }
    if (kBounds.Outside(object().Position())) object().SetActive(false);
}

void MTO_MeteorController::LateUpdate() {
    rig_.tail.SetRotation(AngleOf(rig_.rb.velocity) + 90);
    rig_.tail.SetScale(Lerp(0.4f, 1.0f, glm::length(rig_.rb.velocity) / kFullTailSpeed));
}

void MTO_MeteorController::OnCollisionEnter(const Contact& contact) {
    const bool shot = contact.other.tag == Tag::bullet;
    if (!shot && !(contact.other.tag == Tag::enemy && object().Y() < kHighestClash)) return;
    --life;
    rig_.sr.color = hitColor;
    colorTimer = kHitColorTime;
    (shot ? kMeteorHit : kMeteorAgainstMeteor).Play(object().X());
    if (life <= 0) Explode();
}

void MTO_MeteorController::Explode() {
    const Vec2 position = object().Position();
    kMarble.Place(position, kMarbleSpeed);
    if (!kShatterBounds.Outside(position)) Shatter();
    if (Object* explosion = rig_.explosions.Place(position)) explosion->SetRotation(object().Rotation());
    kExplosion.Play(position.x);
    object().SetActive(false);
}

// One fragment flies up, and one down to each side.
void MTO_MeteorController::Shatter() const {
    const float minimeteorSpeed = speed * 0.25f;
    for (const float side : {0.0f, -1.0f, 1.0f}) {
        MTO_MinimeteorController* fragment = rig_.minimeteors.Place(object().Position());
        if (!fragment) continue;
        const Vec2 way =
            side == 0 ? Vec2{Random(-0.5f, 0.5f), 1} : Vec2{side * Random(0.5f, 1.5f), -Random(0.5f, 1.5f)};
        fragment->Launch(way * minimeteorSpeed);
    }
}

void MTO_MeteorSpawner::Start() {
    SetDifficultyParas();
    timer.MakeDue();
}

void MTO_MeteorSpawner::Update() {
    if (timer.Stopped(!rig_.player.hit)) LaunchMeteor();
}

void MTO_MeteorSpawner::LaunchMeteor() {
    float x = odd ? Random(-4, 1) : Random(-1, 4);
    odd = !odd;
    if (Chance(0.2f)) x = 0;
    if (MTO_MeteorController* meteor = rig_.meteors.Place({x, kEntryHeight})) {
        meteor->Launch(rig_.difficulty.meteor_speed, rig_.difficulty.meteor_life);
    }
}

}  // namespace zomilo
