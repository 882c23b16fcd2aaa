/*
 * Draws the saving, cloud and error icons and drives each with a small state machine. The public
 * calls only set animator parameters, and the animators do the popping, bobbing and leaving by
 * themselves. The one thing counted here is the timer that hides the saving icon, which Update
 * runs down.
 */
#include "persistence/saving_icons_controller.h"

#include "shell/stage.h"

namespace zomilo {
namespace {

const Sheet kArt{"persistence/art"};

// Seconds.
constexpr float kSavingTime = 0.9f;
constexpr float kPopTime = 0.22f;
constexpr float kShrinkTime = 0.16f;
constexpr float kBobTime = 0.7f;
constexpr float kErrorTime = 3;
constexpr float kSavingFailedTime = 2.5f;

// On the play field.
constexpr float kIconScale = 0.56f;
constexpr Vec2 kSavingPlace{3.56f, -3.56f};
constexpr Vec2 kCloudPlace{2.84f, -3.56f};

SpriteRenderer& SpawnIcon(Object& field, Sprite sprite, Vec2 place) {
    // Two nested objects: the outer one holds the place and the scale, the inner one is what the
    // animators move. Their tracks can so run from 0 to 1 in size and around 0 in height, wherever
    // the icon stands.
    Object& icon =
        field.Spawn({.name = "Icon", .position = place, .scale = {kIconScale, kIconScale}}).Spawn({.scale = {0, 0}});
    return icon.Add<SpriteRenderer>(
        {.sprite = std::move(sprite), .order = order::kStatusIcons, .shadow = DropShadow{}});
}

// Pops up and bobs while "in" is set. It bobs at least once, so that the shortest upload can still be seen.
Animator& AddPopUp(SpriteRenderer& renderer) {
    // The way is hidden, pop, bob, shrink and hidden again. Shrinking starts only at the end of a
    // bob, so an "in" that is cleared at once still shows the icon for about 0.22 + 0.7 + 0.16 =
    // 1.08 seconds. If "in" is set again during the shrink, the icon first reaches "hidden" and
    // then pops up anew.
    Object& icon = renderer.object();
    return icon
        .Add<Animator>(
            {
                .states =
                    {
                        {.name = "hidden"},
                        {.name = "pop",
                         .length = kPopTime,
                         .next = "bob",
                         .tracks = {track::Size(icon, {{0, 0}, {kPopTime, 1, Ease::outBack}})}},
                        {.name = "bob",
                         .length = kBobTime,
                         .loop = true,
                         .tracks = {track::Y(icon,
                                             {{0, 0}, {kBobTime / 2, 0.1f, Ease::inOut}, {kBobTime, 0, Ease::inOut}})}},
                        {.name = "shrink",
                         .length = kShrinkTime,
                         .next = "hidden",
                         .tracks = {track::Size(icon, {{0, 1}, {kShrinkTime, 0, Ease::inBack}})}},
                    },
                .transitions =
                    {
                        {.from = "hidden", .to = "pop", .when = {{"in", true}}},
                        {.from = "bob", .to = "shrink", .when = {{"in", false}}, .atEnd = true},
                    },
                .unscaled = true,
            });
}

// Pops up, shakes its head and leaves, once "action" is set. The cloud is given up only once.
Animator& AddError(SpriteRenderer& renderer) {
    Object& icon = renderer.object();
    // Full size at 0.22 seconds, held until 3 - 0.16 = 2.84, gone at 3. The "error" state has no
    // next state and no way out, so setting "action" again shows nothing more.
    const Track size = track::Size(
        icon, {{0, 0}, {kPopTime, 1, Ease::outBack}, {kErrorTime - kShrinkTime, 1}, {kErrorTime, 0, Ease::inBack}});
    // The shake begins at 0.3 seconds, after the pop has ended at 0.22.
    const Track shake = track::Rotation(icon, {{0.3f, 0}, {0.4f, 14, Ease::out}, {1.3f, 0, Ease::outElastic}});
    return icon.Add<Animator>({
        .states = {{.name = "hidden"}, {.name = "error", .length = kErrorTime, .tracks = {size, shake}}},
        .transitions = {{.from = "hidden", .to = "error", .when = {{"action", true}}}},
        .unscaled = true,
    });
}

// Pops up, shakes its head and leaves, and starts over at every "failed".
Animator& AddFailure(SpriteRenderer& renderer) {
    Object& icon = renderer.object();
    // Held at full size until 2.5 - 0.16 = 2.34 seconds. The transition below names no state to
    // come from, so a trigger also takes effect while the icon is still showing.
    const Track size = track::Size(icon, {{0, 0},
                                          {kPopTime, 1, Ease::outBack},
                                          {kSavingFailedTime - kShrinkTime, 1},
                                          {kSavingFailedTime, 0, Ease::inBack}});
    const Track shake = track::Rotation(icon, {{0.3f, 0}, {0.4f, 14, Ease::out}, {1.3f, 0, Ease::outElastic}});
    return icon.Add<Animator>({
        .states = {{.name = "hidden"},
                   {.name = "failed", .length = kSavingFailedTime, .next = "hidden", .tracks = {size, shake}}},
        .transitions = {{.to = "failed", .trigger = "failed"}},
        .unscaled = true,
    });
}

}  // namespace

// Members are initialized in the order of their declaration in the class. cloudIcons must stay
// before cloudIconSR, and that before cloudIconAnim, as each is used to make the next.
SavingIconsController::SavingIconsController()
    : cloudIcons{kArt["cloud-up"], kArt["cloud-down"]},
      cloudIconSR(SpawnIcon(object(), cloudIcons[0], kCloudPlace)),
      savingIconAnim(AddPopUp(SpawnIcon(object(), kArt["saving"], kSavingPlace))),
      cloudIconAnim(AddPopUp(cloudIconSR)),
      cloudErrorIconAnim(AddError(SpawnIcon(object(), kArt["cloud-error"], kCloudPlace))),
      savingFailedIconAnim(AddFailure(SpawnIcon(object(), kArt["saving-failed"], kSavingPlace))) {}

void SavingIconsController::Awake() { savingIconsController = this; }

void SavingIconsController::ShowAndHideSaving() {
    // Each call starts the time over instead of adding to it: calls at 0 and 0.5 seconds clear
    // "in" at about 1.4.
    timer = kSavingTime;
    savingIconAnim.SetBool("in", true);
}

void SavingIconsController::ShowSavingFailed() {
    timer = 0;
    savingIconAnim.SetBool("in", false);
    savingFailedIconAnim.SetTrigger("failed");
}

void SavingIconsController::Update() {
    // A timer that has run out stays at or below zero, so "in" is cleared once for each run and
    // not in every frame.
    if (timer <= 0) return;
    timer -= Time::UnscaledDelta();
    if (timer <= 0) savingIconAnim.SetBool("in", false);
}

}  // namespace zomilo
