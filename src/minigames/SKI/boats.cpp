/*
 * Sends boats and marbles along the seven lanes and moves each boat until it has left the field.
 * SKI_Spawner::Update runs a timer that calls CreateBatch, which starts a boat or a marble by
 * turns; both take their lane from SetPosX and their end of the field from `up`, which flips with
 * each one. The boats are pooled: CreateShip switches one on, and SKI_BoatController::Update
 * switches it off past the edge, which frees both the boat and its lane.
 */
#include "minigames/SKI/boats.h"

namespace zomilo {
namespace {

constexpr std::array posX{-3.75f, -2.5f, -1.25f, 0.0f, 1.25f, 2.5f, 3.75f};
constexpr float kLaneWidth = 1.25f;
constexpr float kLaneTolerance = 0.1f;
// The first boat keeps to the right of this, away from where the current takes the skier.
constexpr float kFirstShipBeyond = 1.25f;
// Out of sight: for what finds no lane.
constexpr float kNoLane = 5;

constexpr int kMostBoats = 3;
// Must stay below kBoatExit, or a new boat would be switched off by its first Update. Both lie
// beyond kEarshot, so boats come and go in silence.
constexpr float kBoatEntry = 5.4f;
constexpr float kBoatExit = 6;
constexpr float kBoatDepth = -5.1f;

constexpr float kExtraMarbleChance = 0.4f;
constexpr float kMarbleEntry = 4.5f;
constexpr Range kMarbleSpeed{2, 5};

const Sound movementSound{"minigames/SKI/engine"};
constexpr float kSoundInterval = 0.05f;
constexpr float kEarshot = 5;

}  // namespace

void SKI_BoatController::Update() {
    object().Translate({0, def_.speed * def_.difficulty.boatSpeedModifier * Time::Delta()});
    soundTimer += Time::Delta();
    if (soundTimer > kSoundInterval) {
        soundTimer = 0;
        PlayMovementSound();
    }
    if (std::abs(object().Y()) > kBoatExit) object().SetActive(false);
}

void SKI_BoatController::PlayMovementSound() const {
    const float volume = def_.vol * Clamp01(1 - std::abs(object().Y()) / kEarshot);
    globalAudio->PlayLowPriority(movementSound, volume, Random(0.95f, 1.05f), object().X() * kPanPerUnit);
}

void SKI_Spawner::Start() {
    if (Chance(0.5f)) up = false;
}

void SKI_Spawner::Update() {
    timer.frequency = rig_.difficulty.frequency;
    if (timer.Running(!rig_.player.hit && !Transitioning())) CreateBatch();
}

void SKI_Spawner::CreateBatch() {
    const auto boats = std::ranges::count_if(rig_.ships, &Object::ActiveSelf);
    // With three boats out, it stays a boat's turn and marbles fill the batches until one leaves.
    if (spawnShip && boats < kMostBoats) {
        spawnShip = false;
        CreateShip();
        // This marble comes from the opposite end, since CreateShip has just flipped `up`.
        if (Chance(kExtraMarbleChance) && !firstShip) SpawnMarble();
    } else {
        spawnShip = true;
        SpawnMarble();
    }
}

Object* SKI_Spawner::GetShip() const {
    Object& ship = RandomOf(rig_.ships);
    return ship.ActiveSelf() ? rig_.ships.FirstFree() : &ship;
}

void SKI_Spawner::CreateShip() {
    Object* ship = GetShip();
    if (!ship) return;
    const bool fromTop = std::exchange(up, !up);
    ship->SetRotation(fromTop ? 180 : 0);
    // The ship is still off here, so IsTaken passes over the lane it used last.
    ship->SetPosition({SetPosX(), fromTop ? kBoatEntry : -kBoatEntry}, kBoatDepth);
    ship->SetActive(true);
    firstShip = false;
}

void SKI_Spawner::SpawnMarble() {
    using Direction = MarbleController::Direction;
    const bool fromTop = std::exchange(up, !up);
    const MarbleConstants marble{.direction = fromTop ? Direction::down : Direction::up,
                                 .maxOut = 4.6f,
                                 .shadowSide = RelocateShadow::Direction::down_left};
    const float x = SetPosX();
    marble.Place({x, fromTop ? kMarbleEntry : -kMarbleEntry}, Random(kMarbleSpeed) * rig_.difficulty.boatSpeedModifier);
}

bool SKI_Spawner::IsTaken(float x) const {
    return std::ranges::any_of(
        rig_.ships, [x](const Object* ship) { return ship->ActiveSelf() && std::abs(ship->X() - x) < kLaneTolerance; });
}

// The first free lane from a random one on, unless it would close a wall of three boats.
float SKI_Spawner::SetPosX() const {
    const auto first = size_t(RandomInt(0, int(posX.size())));
    for (size_t step = 0; step < posX.size(); ++step) {
        const float x = posX[(first + step) % posX.size()];
        if (IsTaken(x)) continue;
        // Ends the search instead of trying the next lane: with boats at 0 and 2.5, a search that
        // reaches 1.25 gives kNoLane.
        if (IsTaken(x - kLaneWidth) && IsTaken(x + kLaneWidth)) break;
        if (!firstShip || x > kFirstShipBeyond) return x;
    }
    return kNoLane;
}

// `up` and `spawnShip` keep their values, so the turns carry on where they stopped.
void SKI_Spawner::DoReset() {
    rig_.ships.DeactivateAll();
    firstShip = true;
    timer.MakeDue();
}

}  // namespace zomilo
