/*
 * Feeds the river with pads, a pair at the sides and one in the middle by turns, and finds the pad
 * a hop should go to. The timer drives the batches and stops counting while the player is hit.
 * Marbles are offered with pairs alone and enter at the height and speed of a pad.
 */
#include "minigames/FRO/lilypads.h"

#include "minigames/FRO/marbles.h"

namespace zomilo {
namespace {

constexpr float kEntryHeight = 5;

constexpr MarbleConstants kMarble = FRO_Marble(-3);
constexpr float kMarbleChance = 0.4f;
constexpr int kLongestWithoutMarble = 2;

}  // namespace

void FRO_LilypadSpawner::SetDifficultyParas() {
    timer = {.frequency = difficulty_.lilypad_frequency};
    // The flag is used up here, so later changes of difficulty wait a full period.
    if (std::exchange(fistBatch, false)) timer.MakeDue();
}

void FRO_LilypadSpawner::Restart() {
    lilypads.Place(kStartingPad);
    // The starting pad is in the middle, so a pair must follow to give the frog a target.
    odd = false;
    fistBatch = true;
    SetDifficultyParas();
}

void FRO_LilypadSpawner::Update() {
    if (!playerController->hit && timer.Running()) CreateBatch();
}

void FRO_LilypadSpawner::CreateBatch() {
    if (odd) {
        lilypads.Place({0, kEntryHeight});
    } else {
        lilypads.Place({-kSideLane, kEntryHeight});
        lilypads.Place({kSideLane, kEntryHeight});
        OfferMarble();
    }
    odd = !odd;
}

void FRO_LilypadSpawner::OfferMarble() {
    // After two pairs without a marble the third gets one for certain, unless a transition is on;
    // then the count goes on and the marble comes later.
    if ((!Chance(kMarbleChance) && noMarbleCombo < kLongestWithoutMarble) || Transitioning()) {
        ++noMarbleCombo;
        return;
    }
    noMarbleCombo = 0;
    kMarble.Place({Chance(0.5f) ? -kSideLane : kSideLane, kEntryHeight}, difficulty_.speed);
}

const Object* FRO_LilypadSpawner::GetTargetLilypad(Vec2 player, bool left) const {
    const Object* closestTR = nullptr;
    for (const FRO_LilypadController* lilypad : lilypads) {
        const Object& pad = lilypad->object();
        // Idle pads of the pool keep a position too, hence the check for active ones. The strict
        // comparisons leave out pads in the player's own lane.
        const bool possible =
            pad.ActiveSelf() && pad.Y() > player.y && (left ? pad.X() < player.x : pad.X() > player.x);
        if (possible && (!closestTR || pad.Y() < closestTR->Y())) closestTR = &pad;
    }
    return closestTR;
}

}  // namespace zomilo
