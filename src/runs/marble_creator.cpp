/*
 * Makes the marbles, bursts and floating numbers up front and hands them out again and again. A
 * free marble is one whose object is inactive, and the list grows when there is none; bursts can
 * run out, and numbers are reused in a ring. Minigames may move marbles into their scene, so
 * ResetMarbles has to bring them back under this object before that scene is destroyed. A marble
 * lost that way leaves an empty slot, which TakeMarble fills when it comes to it.
 */
#include "runs/marble_creator.h"

#include "core/global_control.h"
#include "runs/run_art.h"

namespace zomilo {
namespace {

constexpr int marblePooledAmount = 15;
constexpr int marbleParticlesPooledAmount = 5;
constexpr int marbleNumbersPooledAmount = 5;

MarbleController& MakeMarble(Object& parent) {
    return parent.Spawn({.name = "Marble", .tag = Tag::marble, .active = false}).Add<MarbleController>();
}

// One that is made in mid-play is in flight at once, and belongs to the scene until the next reset.
MarbleController& MakeExtraMarble() {
    MarbleController& marble = MakeMarble(Scenes::Get().ActiveRoot());
    marble.object().SetActive(true);
    return marble;
}

MarbleParticlesController& MakeBurst(Object& parent) {
    return parent.Spawn({.name = "MarbleParticles", .active = false}).Add<MarbleParticlesController>();
}

}  // namespace

MarbleCreator::MarbleCreator() : marbleParticles(object(), marbleParticlesPooledAmount, MakeBurst) {
    // The loop includes kGoldenLook, which gives eleven skins: 0 to 9 are ordinary and 10 is
    // golden. The index in `marbleSkins` is thus the look itself.
    for (int look = 0; look <= kGoldenLook; ++look) marbleSkins.push_back(kRunArt.Skin(look)["marble"]);
    for (int i = 0; i < marblePooledAmount; ++i) marbles.emplace_back(&MakeMarble(object()));
    for (int i = 0; i < marbleNumbersPooledAmount; ++i) {
        marbleNumbers.push_back(&object().Spawn({.name = "MarbleNumbers"}).Add<MarbleNumbersController>());
    }
}

void MarbleCreator::Awake() { marbleCreator = this; }

// Clears what the last flight left behind, except `speed`, which keeps its old value unless
// ResetMarbles has zeroed it.
MarbleController& MarbleCreator::GetMarble() {
    MarbleController& marble = TakeMarble();
    PickSprite(marble);
    marble.maxOut = MarbleController::kDefaultMaxOut;
    marble.direction = MarbleController::Direction::none;
    marble.disabled = false;
    marble.cooldown = 0;
    return marble;
}

MarbleController& MarbleCreator::TakeMarble() {
    for (size_t slot = 0; slot < marbles.size(); ++slot) {
        if (!marbles[slot]) {
            Log("-zmo ERROR: Marbles #{} was null, but it was replaced.", slot);
            return *(marbles[slot] = &MakeExtraMarble());
        }
        // Being taken does not mark a marble; being active does. A caller that asks for a second
        // one before it activates the first gets the same marble again.
        if (!marbles[slot]->object().ActiveSelf()) return *marbles[slot];
    }
    return *marbles.emplace_back(&MakeExtraMarble());
}

void MarbleCreator::PickSprite(MarbleController& marble) const {
    // The upper bound is exclusive: 0 to 10 with golden marbles on, 0 to 9 without.
    const int look = RandomInt(0, globalControl->golden ? kGoldenLook + 1 : kGoldenLook);
    marble.SetLook(marbleSkins[size_t(look)], look == kGoldenLook);
}

void MarbleCreator::PickSpritePCK(SpriteRenderer& renderer, bool golden) const {
    renderer.sprite = marbleSkins[size_t(golden ? kGoldenLook : RandomInt(0, kGoldenLook))];
}

void MarbleCreator::ResetMarbles() {
    for (size_t slot = 0; slot < marbles.size(); ++slot) {
        MarbleController* marble = marbles[slot];
        if (!marble) {
            LogError("zmo- Null marbles on ResetMarbles() on marble #{}", slot);
            // The slot stays empty here, and TakeMarble makes the replacement.
            continue;
        }
        marble->object().SetParent(object());
        marble->speed = 0;
        marble->maxOut = MarbleController::kDefaultMaxOut;
        marble->Disable();
    }
    MarbleController::ResetMarblePitch();
    caught = 0;
}

MarbleParticlesController* MarbleCreator::GetMarbleParticles() {
    MarbleParticlesController* burst = marbleParticles.FirstFree();
    // The timer still holds more than the burst's length from its last use, so without this the
    // first Update would switch the burst off.
    if (burst) burst->timer = 0;
    return burst;
}

MarbleNumbersController& MarbleCreator::GetMarbleNumbers() {
    // Goes from 4 back to 0 with five numbers. A sixth pickup takes the first one's number even if
    // it is still floating.
    marbleNumbersIndex = (marbleNumbersIndex + 1) % marbleNumbers.size();
    MarbleNumbersController& number = *marbleNumbers[marbleNumbersIndex];
    number.UpdateNumbers();
    return number;
}

}  // namespace zomilo
