/*
 * Sends batches from the right: one sponge, perhaps a marble, and a second sponge where the
 * level's maxObjs is 2. Update copies the frequency from the difficulty in every frame, so a new
 * level needs no push here.
 */
#include "minigames/DUC/sponges.h"

namespace zomilo {
namespace {

constexpr std::array positionsY{1.5f, 0.5f, -0.5f, -1.5f, -2.5f, -3.5f};
constexpr int kLanes = int(positionsY.size());
constexpr int kSurfaceLane = 1;
constexpr int kBottomLane = kLanes - 1;
constexpr float kEntry = 5.75f;

constexpr int kMarbleDueGap = 5;
constexpr MarbleConstants kMarble{.direction = MarbleController::Direction::left,
                                  .maxOut = 6,
                                  .shadowColor = Color::Grey(122),
                                  .shadowSide = RelocateShadow::Direction::down_left,
                                  .z = 1};

Vec2 EntryOf(int lane) { return {kEntry, positionsY[size_t(lane)]}; }

// It favours the two places where a duck can rest.
int DrawFirstLane() {
    // The surface lane comes up with 0.35 + 0.65 * 0.75 / 6, about 0.43, the bottom lane with
    // about 0.24, and each of the other four with about 0.08.
    if (Chance(0.35f)) return kSurfaceLane;
    return Chance(0.25f) ? kBottomLane : RandomInt(0, kLanes);
}

int DrawLaneOtherThan(int taken) {
    const int lane = RandomInt(0, kLanes);
    // A draw of the taken lane moves on to the next one and wraps at the end: 5 becomes 0. One
    // draw is enough, but that next lane is twice as likely as the others.
    return lane == taken ? (lane + 1) % kLanes : lane;
}

}  // namespace

void DUC_SpongeSpawner::DoReset() {
    rig_.sponges.DeactivateAll();
    timer.timer = 0;
}

void DUC_SpongeSpawner::Update() {
    timer.frequency = rig_.difficulty.frequency;
    if (timer.Running(!rig_.player.hit && !Transitioning())) CreateBatch();
}

void DUC_SpongeSpawner::CreateBatch() {
    const int selectedY = DrawFirstLane();
    CreateSponge(selectedY);
    // After five batches without a marble the sixth has one, whatever the chance says.
    if (Chance(rig_.difficulty.marbleChance) || noMarbleCombo >= kMarbleDueGap) {
        kMarble.Place(EntryOf(DrawLaneOtherThan(selectedY)), rig_.difficulty.speed);
        noMarbleCombo = 0;
    } else {
        ++noMarbleCombo;
    }
    if (rig_.difficulty.maxObjs == 2) CreateSponge(DrawLaneOtherThan(selectedY));
}

void DUC_SpongeSpawner::CreateSponge(int lane) const {
    DUC_SpongeController* sponge = rig_.sponges.Place(EntryOf(lane));
    if (sponge) sponge->sr.sprite = RandomOf(rig_.spongeSprites);
}

}  // namespace zomilo
