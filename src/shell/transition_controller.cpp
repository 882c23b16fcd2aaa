/*
 * Builds the curtain and runs it as a small state machine. Close and Open set triggers, the
 * animator carries them out, and its events tell SceneChangeController when the curtain is shut or
 * fully open again. The closing and opening states accept no trigger, so a request made during
 * them waits for the state of rest that follows. UpdateTransitionType picks the face, and a marble
 * face then refreshes its number in Update until an opening ends.
 */
#include "shell/transition_controller.h"

#include "core/global_control.h"
#include "engine/runtime.h"
#include "runs/minigames_controller.h"
#include "shell/digit_row.h"
#include "shell/global_audio.h"
#include "shell/scene_change_controller.h"
#include "shell/stage.h"

namespace zomilo {
namespace {

const Sheet kArt{"shell/curtain"};
const Sound kSnap{"shell/sounds/snap"};

// Seconds. Menus swap their content 1/6 s after they ask for the curtain, and minigames already move while it opens.
constexpr float kClosingTime = 0.15f;
constexpr float kOpeningTime = 0.3f;
// The face wobbles after the snap, and outlasts the halves' first move, so that even a short stop can be read.
constexpr float kWobbleTime = 0.3f;
// Shorter than kOpeningTime, so the face has shrunk to nothing 0.06 s before the halves finish
// moving.
constexpr float kFaceLeavingTime = 0.24f;

// How far from the middle a half is out of sight, teeth and all.
constexpr float kOpenX = 4.4f;

// One above the halves, so that the face covers the seam where they meet.
constexpr int kFaceOrder = order::kCurtain + 1;

Object* SpawnFace(Object& badge, std::string_view symbol) {
    return &SpawnSprite(badge, {.sprite = kArt[symbol], .order = kFaceOrder, .shadow = DropShadow{}}).object();
}

}  // namespace

// The faces are listed in the order of CurtainType, because its value is the index that shows a
// face and finds the parent of a counter. The badge hangs under the planes, so switching those off
// hides the whole curtain.
TransitionController::TransitionController()
    : planes_(object().Spawn({.name = "Planes", .active = false})),
      badge_(planes_.Spawn({.name = "Badge"})),
      faces_{SpawnFace(badge_, "title"), SpawnFace(badge_, "rosette"), SpawnFace(badge_, "scoreboard")},
      minigameCounter_(SpawnDigits(*faces_[size_t(CurtainType::minigame)], {.scale = 2.2f, .order = kFaceOrder})),
      marbleCounter_(SpawnDigits(*faces_[size_t(CurtainType::marbles)], {.scale = 2, .order = kFaceOrder})),
      transition(object().Add<Animator>()) {
    Object& left = SpawnSprite(planes_, {.sprite = kArt["left"], .order = order::kCurtain}).object();
    Object& right = SpawnSprite(planes_, {.sprite = kArt["right"], .order = order::kCurtain}).object();
    transition.Define(Animations(left, right));
}

Animator::Def TransitionController::Animations(Object& left, Object& right) {
    // The halves mirror each other: closing passes 4.4 and 0, so the left one runs from -4.4 to 0
    // and the right one from 4.4 to 0. The planes are switched on here because the open state
    // switches them off.
    const auto pose = [&](float time, float from, float to, Curve<float> faceSize, Curve<float> faceTilt) {
        return std::vector<Track>{
            track::Active(planes_, {{0, true}}),
            track::X(left, {{0, -from}, {time, -to, Ease::in}}),
            track::X(right, {{0, from}, {time, to, Ease::in}}),
            track::Size(badge_, faceSize),
            track::Rotation(badge_, faceTilt),
        };
    };
    const Animator::State open{.name = "open", .tracks = {track::Active(planes_, {{0, false}})}};
    const Animator::State closing{
        .name = "closing",
        .length = kClosingTime,
        .next = "snapped",
        .tracks =
            pose(kClosingTime, kOpenX, 0, {{0.03f, 0}, {kClosingTime, 1.1f, Ease::out}}, {{0, -25}, {kClosingTime, 4}}),
        .events = {{kClosingTime, [this] { PlaySnap(); }}, {kClosingTime, [this] { TransitionClosed(); }}},
    };
    // Starts at the size 1.1 and tilt 4 that closing ends on, and settles at 1 and 0, where
    // closedAgain and opening begin. Change one of these ends without its partner and the face
    // jumps.
    const Animator::State snapped{
        .name = "snapped",
        .length = kWobbleTime,
        .tracks = pose(kWobbleTime, 0, 0, {{0, 1.1f}, {kWobbleTime, 1, Ease::outBack}},
                       {{0, 4}, {kWobbleTime, 0, Ease::outBack}}),
    };
    // Closing a shut curtain moves nothing, but the request still needs its answer, so the event
    // fires at time 0.
    const Animator::State closedAgain{
        .name = "closedAgain",
        .tracks = pose(kWobbleTime, 0, 0, {{0, 1}}, {{0, 0}}),
        .events = {{0, [this] { TransitionClosed(); }}},
    };
    const Animator::State opening{
        .name = "opening",
        .length = kOpeningTime,
        .next = "open",
        .tracks = pose(kOpeningTime, 0, kOpenX, {{0, 1}, {kFaceLeavingTime, 0, Ease::inBack}},
                       {{0, 0}, {kFaceLeavingTime, 20, Ease::in}}),
        .events = {{kOpeningTime, [this] { EndOut(); }}},
    };
    // The same for opening an open curtain: EndOut runs at once, and the state falls back to open.
    const Animator::State openAgain{.name = "openAgain", .next = "open", .events = {{0, [this] { EndOut(); }}}};
    return {
        .states = {open, closing, snapped, closedAgain, opening, openAgain},
        .transitions =
            {
                {.from = "open", .to = "closing", .trigger = "transitionIn"},
                {.from = "open", .to = "openAgain", .trigger = "transitionOut"},
                {.from = "snapped", .to = "closedAgain", .trigger = "transitionIn"},
                {.from = "snapped", .to = "opening", .trigger = "transitionOut"},
                {.from = "closedAgain", .to = "closedAgain", .trigger = "transitionIn"},
                {.from = "closedAgain", .to = "opening", .trigger = "transitionOut"},
            },
    };
}

void TransitionController::Update() {
    if (updatingMarbleCounter) UpdateMarbleCounter();
}

// The minigame number is read once, here. The marbles can change while the curtain is shut, so
// their counter goes on reading.
void TransitionController::UpdateTransitionType(CurtainType type) {
    for (size_t face = 0; face < faces_.size(); ++face) faces_[face]->SetActive(face == size_t(type));
    if (type == CurtainType::minigame) UpdateMinigameCounter();
    if (type == CurtainType::marbles) StartUpdateMarbleCounter();
}

void TransitionController::ResetTransitionTriggers() {
    transition.ResetTrigger("transitionIn");
    transition.ResetTrigger("transitionOut");
}

void TransitionController::UpdateMinigameCounter() { minigameCounter_.Show(minigamesController->remainingMinigames); }

void TransitionController::StartUpdateMarbleCounter() {
    updatingMarbleCounter = true;
    UpdateMarbleCounter();
}

void TransitionController::UpdateMarbleCounter() {
    // Caps what is shown, not the stored number.
    marbleCounter_.Show(std::min(globalControl->alternateMarbles, kMaxMarbles));
}

void TransitionController::TransitionClosed() { sceneChangeController->inTransition = false; }

void TransitionController::EndOut() {
    updatingMarbleCounter = false;
    // This opening answers whoever asked for one while it ran.
    transition.ResetTrigger("transitionOut");
    // Comes after the reset, so that an opening requested from inside this call keeps its trigger.
    sceneChangeController->TransitionEnd();
}

void TransitionController::PlaySnap() { globalAudio->Play(kSnap); }

}  // namespace zomilo
