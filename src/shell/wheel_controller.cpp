/*
 * Shows a list of entries as a carousel of four slots: middle, left, right and a substitute that
 * is visible during a slide. Input ends in MoveWheel, which changes the selection at once, fills
 * the arriving slots and triggers a slide. The slide's end event calls UpdateIcons, which deals
 * the entries out to the slots anew and puts the animator back at rest, so the slots themselves
 * never change roles. All timing is unscaled.
 */
#include "shell/wheel_controller.h"

#include "engine/runtime.h"
#include "shell/global_audio.h"
#include "shell/global_input.h"
#include "shell/scene_change_controller.h"

namespace zomilo {
namespace {

const Sheet kIcons{"shell/icons"};
constexpr Color kBackColor = Color::Hex(0x8d97cf);

// Seconds.
constexpr float kHoldDelay = 0.05f;
constexpr float kArrowAcceptCooldown = 0.1f;
constexpr float kSlideTime = 0.2f;
constexpr float kBreathTime = 1.6f;

// By the distance from the middle, in places.
constexpr float kSideSize = 0.5f;
const Curve<float> kSlotX{{0, 0}, {1, 2.7f}, {2, 4.1f}};
// At distance 2 the size is 0, so a slot can take a new entry there, or jump to the other side,
// without being seen.
const Curve<float> kSlotSize{{0, 1}, {1, kSideSize}, {2, 0}};

// The middle entry's shape over time.
const Curve<Vec2> kBreath{
    {0, {1, 1}}, {kBreathTime / 2, {1.05f, 1.05f}, Ease::inOut}, {kBreathTime, {1, 1}, Ease::inOut}};
const Curve<Vec2> kBounce{{0, {1, 1}}, {0.05f, {1.16f, 0.8f}, Ease::out}, {0.22f, {1.1f, 1.1f}, Ease::outBack}};

}  // namespace

WheelEntry DiscEntry(Sprite overlay, Color color, bool skip) {
    return {.bigIcon = kIcons["disc"], .bigIconOverlay = std::move(overlay), .color = color, .skip = skip};
}

WheelEntry BackEntry() { return DiscEntry(kIcons["back"], kBackColor); }

WheelController& SpawnWheel(Object& parent, Vec2 position, std::vector<WheelEntry> entries) {
    auto& wheel = parent.Spawn({.name = "Wheel", .position = position}).Add<WheelController>();
    wheel.ReplaceSprites(std::move(entries));
    return wheel;
}

// ---- Pictures

WheelController::Slot::Slot(Object& wheel)
    : object(wheel.Spawn({.name = "Slot"})),
      shadow(SpawnSprite(object, {.color = DropShadow{}.color, .blend = Blend::shadow}, DropShadow{}.offset)),
      icon(SpawnSprite(object, {})),
      overlay(SpawnSprite(object, {})) {}

void WheelController::Slot::Show(const WheelEntry& entry, bool big) {
    const bool small = !big && entry.smallIcon;
    icon.sprite = shadow.sprite = small ? entry.smallIcon : entry.bigIcon;
    icon.color = entry.color;
    overlay.sprite = small ? entry.smallIconOverlay : entry.bigIconOverlay;
    // A small picture gets 1 / 0.5 = 2, which cancels the 0.5 of a side place and draws it at its
    // own size. A big picture standing in for it is halved.
    scale = small ? 1 / kSideSize : entry.scale;
}

void WheelController::Slot::Pose(float place, Vec2 squash) {
    // The curve takes a distance, and copysign puts the side back: place -1 gives x = -2.7.
    object.SetLocalX(std::copysign(kSlotX.Evaluate(std::abs(place)), place));
    // The pictures are scaled and not the slot, so that the shadow keeps its distance.
    const Vec2 size = squash * scale * kSlotSize.Evaluate(std::abs(place));
    for (SpriteRenderer* picture : {&shadow, &icon, &overlay}) picture->object().SetScale(size);
}

WheelController::WheelController()
    : substitute_(object()),
      left_(object()),
      right_(object()),
      middle_(object()),
      wheelAnimator(object().Add<Animator>(Animations())) {}

Animator::Def WheelController::Animations() {
    // The shape is captured by reference, which holds because kBreath and kBounce last as long as
    // the program. A temporary curve would dangle.
    const auto still = [this](std::string name, const Curve<Vec2>& shape, bool loop) {
        return Animator::State{
            .name = std::move(name),
            .length = shape.Length(),
            .loop = loop,
            .tracks = {[this, &shape](float time) { Pose(0, shape.Evaluate(time)); }},
        };
    };
    // Runs the shift from 0 to 1 or -1. The state names no successor: its end event leads back to
    // rest through UpdateIcons.
    const auto slide = [this](std::string name, float shift) {
        return Animator::State{
            .name = std::move(name),
            .length = kSlideTime,
            .tracks = {[this, shift](float time) {
                Pose(shift * Eased(Ease::out, time / kSlideTime), {1, 1});
            }},
            .events = {{kSlideTime, [this] { MovingAnimationFinished(); }}},
        };
    };
    return {
        .states = {still("rest", kBreath, true), still("chosen", kBounce, false), slide("next", -1),
                   slide("previous", 1)},
        .transitions =
            {
                {.to = "next", .trigger = "next"},
                {.to = "previous", .trigger = "previous"},
                {.from = "rest", .to = "chosen", .when = {{"chosen", true}}},
                {.from = "chosen", .to = "rest", .when = {{"chosen", false}}},
            },
        .unscaled = true,
    };
}

void WheelController::Pose(float shift, Vec2 middleSquash) {
    // The substitute waits two places away, on the side that the entries come from. At the end of
    // a "next" slide the shift is -1: the substitute stands at 1, the right slot at 0, the middle
    // one at -1, and the left one has vanished at -2.
    substitute_.Pose(shift + (shift < 0 ? 2.0f : -2.0f));
    left_.Pose(shift - 1);
    right_.Pose(shift + 1);
    middle_.Pose(shift, middleSquash);
}

void WheelController::ReplaceSprites(std::vector<WheelEntry> newEntries) {
    entries = std::move(newEntries);
    UpdateIcons();
}

void WheelController::UpdateIcons() {
    // Without entries the clamp below would get an upper bound of -1, under its lower one, and
    // there would be nothing to index.
    if (entries.empty()) return;
    // A shorter list may have been put on a wheel that still stands on the old one's entry.
    selection = std::clamp(selection, 0, int(entries.size()) - 1);
    Show(middle_, selection, true);
    Show(left_, Neighbour(selection, -1), false);
    Show(right_, Neighbour(selection, 1), false);
    // The next move brings one of these two into sight.
    for (const int step : {-1, 1}) {
        // Two steps away, counting past skipped entries: with five entries and selection 0, these
        // are 3 and 2.
        const WheelEntry& entry = entries[size_t(Neighbour(Neighbour(selection, step), step))];
        for (const Sprite* sprite : {&entry.bigIcon, &entry.bigIconOverlay, &entry.smallIcon, &entry.smallIconOverlay})
            sprite->Prefetch();
    }
    moving = movingLeft = movingRight = false;
    wheelAnimator.Reset();
}

void WheelController::ChangeSelectionAuto(int sel) {
    // UpdateIcons clamps an index outside the list, but on an empty wheel the value stays as given
    // until entries arrive.
    selection = sel;
    UpdateIcons();
}

void WheelController::ChangeOrderInLayerTo(int order) {
    for (Slot* slot : {&substitute_, &left_, &right_, &middle_}) {
        slot->shadow.order = slot->icon.order = slot->overlay.order = order;
    }
}

// ---- Moving

int WheelController::Neighbour(int entry, int step) const {
    const int count = int(entries.size());
    for (int distance = 1; distance < count; ++distance) {
        // Adding the count keeps the sum positive before the remainder: entry 0 of 4 with step -1
        // gives (0 + 4 - 1) % 4 = 3. If the others are all skipped, or there are none, the entry
        // is its own neighbour.
        const int candidate = (entry + count + step * distance) % count;
        if (!entries[size_t(candidate)].skip) return candidate;
    }
    return entry;
}

void WheelController::MoveWheel(bool next) {
    leftPressed = rightPressed = false;
    if (entries.empty()) return;
    // Must come before the flags and the trigger, since it clears the first and resets the
    // animator. It also settles a slide that is still running.
    UpdateIcons();
    moving = true;
    (next ? movingRight : movingLeft) = true;
    wheelAnimator.SetTrigger(next ? "next" : "previous");

    const int step = next ? 1 : -1;
    selection = Neighbour(selection, step);
    // Going from entry 1 to 2, the right slot takes the big picture of 2 before it travels to the
    // middle, and the substitute brings 3. The left and middle slots keep 0 and 1 as they leave.
    Show(next ? right_ : left_, selection, true);
    Show(substitute_, Neighbour(selection, step), false);
    globalAudio->PlayMoveSelection();
}

void WheelController::MovingAnimationFinished() {
    movingAnimationFinished = true;
    UpdateIcons();
}

// After every update of the frame, and before its own animator.
void WheelController::Animate() {
    // The animator raises this flag after the line has run, so it lasts through the next frame's
    // updates and is cleared here.
    movingAnimationFinished = false;
    wheelAnimator.SetBool("chosen", selectionMade);
}

// ---- Input

void WheelController::Update() {
    if (!sceneChangeController->transitioning) ManageInput();
}

void WheelController::ManageInput() {
    const GlobalInput& input = *globalInput;
    if (arrowAcceptCooldown > 0) {
        arrowAcceptCooldown -= Time::UnscaledDelta();
    } else if (!moving && !selectionMade) {
        TakeInput();
        // TakeInput has already turned a waiting move into leftPressed or rightPressed, so
        // clearing it keeps it from being taken twice.
        nextFrameInput = Move::none;
    } else if (input.leftDown || input.swipeScreenRight || input.touchButtonScreenLeft) {
        nextFrameInput = Move::previous;
    } else if (input.rightDown || input.swipeScreenLeft || input.touchButtonScreenRight) {
        nextFrameInput = Move::next;
    }
}

// A move leaves its timer full, so that a direction that stays held moves the wheel again at once.
void WheelController::TakeInput() {
    const GlobalInput& input = *globalInput;
    if (input.arrowsAcceptDown || (input.left && input.right)) {
        // Drops the arrow that came down first, so that pressing both does not also move the
        // wheel. The cooldown then covers the moment when one arrow is released before the other.
        ResetNextFrameInput();
        leftPressedTimer = rightPressedTimer = 0;
        arrowAcceptCooldown = kArrowAcceptCooldown;
    } else if (leftPressed) {
        // The key is not looked at again, so a tap shorter than kHoldDelay still moves the wheel
        // once the timer is full.
        leftPressedTimer += Time::UnscaledDelta();
        if (leftPressedTimer >= kHoldDelay) Left();
    } else if (rightPressed) {
        rightPressedTimer += Time::UnscaledDelta();
        if (rightPressedTimer >= kHoldDelay) Right();
    } else if (input.left || input.touchButtonScreenLeft || nextFrameInput == Move::previous) {
        leftPressed = true;
    } else if (input.right || input.touchButtonScreenRight || nextFrameInput == Move::next) {
        rightPressed = true;
    } else if (input.swipeScreenLeft) {
        // A swipe cannot be half of an accept, so it moves without the delay.
        Right();
    } else if (input.swipeScreenRight) {
        Left();
    } else {
        leftPressedTimer = rightPressedTimer = 0;
    }
}

void WheelController::ResetNextFrameInput() {
    nextFrameInput = Move::none;
    leftPressed = rightPressed = false;
}

}  // namespace zomilo
