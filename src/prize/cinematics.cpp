/*
 * Shows films over the machine and leads from it to story scenes through a white fade.
 * ChooseAndLoadCinematic stops input, brings in a plate with the slots' three results and loads a
 * film; ActivateLoadedScene lets the film in, and EndCinematic gives the machine back. The plate
 * and the fade are animators that run on triggers. A story scene and a film share the one handle
 * async, which holds the load that was started last.
 */
#include "prize/cinematics.h"

#include "core/global_control.h"
#include "prize/launchers.h"
#include "prize/slot_battle.h"
#include "prize/slots.h"
#include "prize/visit.h"
#include "shell/global_audio.h"
#include "shell/pause_controller.h"
#include "shell/scene_change_controller.h"

namespace zomilo {
namespace {

using namespace prize;

const Sound transition = MachineSound("transition");
const Sound resultSound = MachineSound("result");

// By their number, from 1.
constexpr const char* kFightFilms[kFightCinematicCount] = {"Horseboys", "Racecars", "Baseball", "Egg"};

// Seconds.
constexpr float kStoryFadeSeconds = 1;
constexpr float kReturnSeconds = 0.25f;

// On the film's stage: small at the top while the film plays, large for the outcome.
constexpr float kPlateHiddenY = 4.8f;
constexpr float kPlateY = 3.45f;
constexpr float kPlateScale = 0.55f;
constexpr float kFinalScale = 1.8f;
constexpr float kNumberSpacing = 1.1875f;
constexpr float kNumberScale = 0.85f;

SpriteRenderer& AddToPlate(Object& plate, const Sprite& sprite, float x) {
    SpriteRenderer& number = SpawnSprite(
        plate,
        {.sprite = sprite, .order = PCK_CinematicNumbersController::kOrder, .shadow = DropShadow{{0.03f, -0.03f}}},
        {x, 0});
    number.object().SetScale(kNumberScale);
    return number;
}

Animator::State WhiteClip(std::string name, Object& white, float from, float to, float seconds) {
    return {.name = std::move(name), .length = seconds, .tracks = {track::Opacity(white, {{0, from}, {seconds, to}})}};
}

}  // namespace

// The numbers and the question mark are spawned on plate_, so the class must declare plate_ before
// them: members are initialised in the order of their declaration.
PCK_CinematicNumbersController::PCK_CinematicNumbersController()
    : plate_(
          SpawnSprite(object(), {.sprite = kReelArt["film-plate"], .order = kOrder, .shadow = DropShadow{}}).object()),
      numberLeft(AddToPlate(plate_, {}, -kNumberSpacing)),
      numberMiddle(AddToPlate(plate_, {}, 0)),
      numberRight(AddToPlate(plate_, {}, kNumberSpacing)),
      cover_(AddToPlate(plate_, kReelArt["question"], 0).object()) {
    object().Add<Animator>({
        .states = {{.name = "hidden", .tracks = {track::Active(plate_, {{0, false}})}}, Show(), FinalNumber()},
        .transitions = {{.to = "show", .trigger = "show"}, {.to = "finalNumber", .trigger = "finalNumber"}},
    });
}

// The plate drops in with a question mark over the middle number, which stays hidden so as not to
// give the result away. The cover's size is set again because FinalNumber shrinks it to 0.
Animator::State PCK_CinematicNumbersController::Show() {
    constexpr float kSeconds = 0.4f;
    return {.name = "show",
            .length = kSeconds,
            .tracks = {track::Active(plate_, {{0, true}}), track::Size(plate_, {{0, kPlateScale}}),
                       track::Y(plate_, {{0, kPlateHiddenY}, {kSeconds, kPlateY, Ease::outBack}}),
                       track::Active(cover_, {{0, true}}), track::Size(cover_, {{0, kNumberScale}}),
                       track::Active(numberMiddle.object(), {{0, false}})}};
}

// The question mark shrinks away, and the number slams down in its place.
Animator::State PCK_CinematicNumbersController::FinalNumber() {
    // By 0.3 seconds the plate is in the middle at full size. The question mark is gone at
    // kRevealSeconds, when the number appears with its sound, and 0.35 seconds later the number
    // has settled. The plate shrinks during the last 0.25 seconds. The keys stay in order only
    // while kRevealSeconds is above 0.3 and kFinalSeconds leaves room for the rest.
    constexpr float kArrived = 0.3f;
    constexpr float kSettled = kRevealSeconds + 0.35f;
    constexpr float kLeaving = kFinalSeconds - 0.25f;
    Object& middle = numberMiddle.object();
    return {.name = "finalNumber",
            .length = kFinalSeconds,
            .next = "hidden",
            .tracks = {track::Y(plate_, {{0, kPlateY}, {kArrived, 0, Ease::out}}),
                       track::Size(plate_, {{0, kPlateScale},
                                            {kArrived, kFinalScale, Ease::outBack},
                                            {kLeaving, kFinalScale},
                                            {kFinalSeconds, 0, Ease::inBack}}),
                       track::Size(cover_, {{kArrived, kNumberScale}, {kRevealSeconds, 0, Ease::inBack}}),
                       track::Active(middle, {{0, false}, {kRevealSeconds, true}}),
                       track::Size(middle, {{kRevealSeconds, 1.8f}, {kSettled, kNumberScale, Ease::outBounce}})},
            .events = {{kRevealSeconds, [this] { PlayResultSound(); }}}};
}

void PCK_CinematicNumbersController::Awake() { PCK_cinematicNumbersController = this; }

void PCK_CinematicNumbersController::ChangeNumbers() {
    const PCK_SlotsController& slots = *PCK_slotsController;
    // Results count from 1 and sprites from 0, so a 7 takes the sprite at index 6. The results
    // must be set before this runs, as a 0 would index before the first sprite.
    numberLeft.sprite = slots.numberSprites[slots.resultLeft - 1];
    numberMiddle.sprite = slots.numberSprites[slots.resultMiddle - 1];
    numberRight.sprite = slots.numberSprites[slots.resultRight - 1];
}

void PCK_CinematicNumbersController::PlayResultSound() { globalAudio->Play(resultSound, 1, 1, 0); }

PCK_FadeController::PCK_FadeController() : animator(object().Add<Animator>()) {
    Object& white = object();
    white.Add<Fill>({.size = Vec2{kViewSize * 2 + 1}, .order = kWhiteFade});
    // White is complete after 0.9 seconds, a tenth before LoadStory's timer lets the new scene in,
    // so the change itself is not seen. Only this slow fade plays the transition sound.
    Animator::State slow = WhiteClip("action", white, 0, 1, kStoryFadeSeconds * 0.9f);
    slow.events = {{0, [this] { PlayTransition(); }}};
    animator.Define({
        .states = {{.name = "clear", .tracks = {track::Opacity(white, {{0, 0}})}},
                   slow,
                   WhiteClip("actionFast", white, 0, 1, 0.35f),
                   WhiteClip("fadeOut", white, 1, 0, 0.4f)},
        .transitions = {{.to = "action", .trigger = "action"},
                        {.to = "actionFast", .trigger = "actionFast"},
                        {.to = "fadeOut", .trigger = "fadeOut"}},
    });
}

void PCK_FadeController::PlayTransition() { globalAudio->Play(transition, 1, 1, 0); }

// Keeps references to the fade and the numbers' animator, so both have to outlive it.
PCK_CinematicsController::PCK_CinematicsController(PCK_FadeController& fade, Animator& numbers)
    : fadeToWhite(fade), cinematicNumbers(numbers) {}

void PCK_CinematicsController::Awake() { PCK_cinematicsController = this; }

void PCK_CinematicsController::LoadStory(const std::string& scene) {
    Fade();
    // Pausing is barred until ActivateScene, so that no pause can come between the fade and the
    // change of scene.
    sceneChangeController->pausableScene = false;
    async = sceneChangeController->LoadSceneInBackground(scene);
    Invoke(kStoryFadeSeconds, &PCK_CinematicsController::ActivateScene);
}

// Called by LoadStory's timer, and uses the load that LoadStory left in async.
void PCK_CinematicsController::ActivateScene() {
    sceneChangeController->ActivateScene();
    async->Allow();
    sceneChangeController->pausableScene = true;
}

void PCK_CinematicsController::ChooseAndLoadCinematic() {
    // Once the player is leaving, no film starts and input is left as it is.
    if (pauseController->exiting) return;
    // Stays off for the whole film; EndCinematic turns it on again.
    PCK_inputController->inputActive = false;
    ActivateCinematicNumbers();
    PCK_inputController->CancelShoots();
    // Films are numbered from 1, so number 4 is the entry at index 3. The film is added to the
    // machine's scene, which EndCinematic still needs.
    async = Scenes::Get().LoadAdditive(kFightFilms[ChooseFilm(globalControl->recentCinematics) - 1]);
}

void PCK_CinematicsController::ActivateCinematicNumbers() {
    // The middle number can be set at once, because the plate's "show" state keeps it hidden under
    // the question mark.
    cinematicNumbers.SetTrigger("show");
    PCK_cinematicNumbersController->ChangeNumbers();
}

// Hands back the load as well, so the caller can follow it.
std::shared_ptr<SceneLoad> PCK_CinematicsController::ActivateLoadedScene() {
    async->Allow();
    return async;
}

void PCK_CinematicsController::CallPauseMarbles() { PCK_controller->PauseMarbles(); }

void PCK_CinematicsController::EndCinematic() {
    fadeToWhite.animator.SetTrigger("fadeOut");
    PCK_slotBattleController->ZoomOut();
    PCK_controller->PlayMusic();
    Invoke(kReturnSeconds, &PCK_CinematicsController::EndCinematic2);
    PCK_inputController->inputActive = true;
}

void PCK_CinematicsController::EndCinematic2() {
    // Both flags are cleared together, so a skipped film leaves no trace for the next one.
    pauseController->inCinematic = false;
    pauseController->inCinematicSkipped = false;
}

}  // namespace zomilo
