/*
 * Moves a marble along its heading, takes it out of play when it leaves the area or is caught, and
 * carries out what a catch earns. Update drives the flight and the cooldown, and OnTriggerStay
 * leads a touch by the player into Collect, then Disable. Collect works on the shared game state
 * and asks the marble creator for the burst and the floating number. The pickup pitch is static,
 * so it climbs across all marbles until it is reset.
 */
#include "runs/marble_controller.h"

#include "core/global_control.h"
#include "runs/marble_creator.h"
#include "runs/run_art.h"
#include "shell/global_audio.h"
#include "shell/pause_controller.h"
#include "shell/scene_change_controller.h"

namespace zomilo {
namespace {

const Sound clip{"runs/marble"};
const Sound goldenClip{"runs/marble-golden"};

// In the order of Direction.
constexpr std::array<Vec2, 9> kHeadings{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}, {0, 0}}};

constexpr float kCooldownSeconds = 0.2f;
constexpr float kGoldenVolume = 0.1f;
// Twenty pickups climb from 1 to 1.95, and the next starts over.
constexpr float kPitchStep = 0.05f;
// Lies between the nineteenth pitch, 1.90, and the twentieth, 1.95, so that small rounding errors
// in the sums do not move the turn.
constexpr float kLastPitchToClimbFrom = 1.91f;

// The profile's stock takes marbles up to one more than a counter shows; the score takes the rest, and all of
// survival's.
void CountMarble(GlobalControl& game) {
    // A stock of exactly kMaxMarbles still takes one more. After that the marbles go to
    // `alternateMarbles`, which stops at kMaxMarbles itself.
    if (game.mode != Mode::survival && game.marbles <= kMaxMarbles) {
        ++game.marbles;
    } else if (game.alternateMarbles < kMaxMarbles) {
        ++game.alternateMarbles;
    }
}

void AwardFullCounter(GlobalControl& game) {
    // Either counter can earn it, and the flag keeps the unlocking from running again at each
    // later pickup.
    if (game._555 || std::max(game.marbles, game.alternateMarbles) < kMaxMarbles) return;
    game._555 = true;
    game.UnlockAchievements();
}

}  // namespace

MarbleController::MarbleController()
    : renderer(object().Add<SpriteRenderer>({.order = kMarbleOrder})),
      shadow(SpawnSprite(object(), {.color = DropShadow{}.color, .order = kMarbleOrder - 1, .blend = Blend::shadow})),
      relocateShadow(shadow.object().Add<RelocateShadow>()) {
    object().Add<Collider>({.shape = Circle{kRadius}, .trigger = true});
}

void MarbleController::SetLook(const Sprite& look, bool isGolden) {
    renderer.sprite = shadow.sprite = look;
    golden = isGolden;
}

void MarbleController::Update() {
    disabled = false;
    if (direction != Direction::none) object().Translate(kHeadings[size_t(direction)] * (speed * Time::Delta()));
    if (std::abs(object().X()) > maxOut || std::abs(object().Y()) > maxOut) Disable();
    if (cooldown > 0) cooldown -= Time::Delta();
}

void MarbleController::Disable() {
    direction = Direction::none;
    disabled = true;
    golden = false;
    // A scale given during the flight must not reach the marble's next use.
    object().SetScale(1);
    object().SetActive(false);
}

void MarbleController::OnTriggerStay(const Contact& contact) {
    // A contact can be reported again after the marble has been taken; `disabled` and the cooldown
    // keep it from counting twice.
    if (contact.other.tag != Tag::player || cooldown > 0 || disabled) return;
    cooldown = kCooldownSeconds;
    // While the game is being left, a touched marble still vanishes but earns nothing.
    if (!pauseController->exiting) Collect();
    Disable();
}

void MarbleController::Collect() {
    ShowBurst();
    PlayPickupSounds();

    // `golden` has to be read before OnTriggerStay calls Disable, which clears it.
    if (golden) ++globalControl->goldenMarbles;
    CountMarble(*globalControl);
    ++marbleCreator->caught;
    if (!sceneChangeController->inTransition) globalControl->AddXp();
    AwardFullCounter(*globalControl);

    // Comes after the counting, because GetMarbleNumbers writes the digits from the counters as it
    // hands out a number.
    marbleCreator->GetMarbleNumbers().object().SetPosition(object().Position());
}

void MarbleController::PlayPickupSounds() const {
    const float pan = object().X() * kPanPerUnit;
    // This still uses the pitch of the pickup before. After one at 1.5 the golden sound plays at
    // 1.15 and the plain one, raised below, at 1.55.
    if (golden) globalAudio->Play(goldenClip, kGoldenVolume, pitch / 10 + 1, pan);
    pitch = pitch < kLastPitchToClimbFrom ? pitch + kPitchStep : 1;
    globalAudio->Play(clip, 1, pitch, pan);
}

void MarbleController::ShowBurst() const {
    if (sceneChangeController->transitioning) return;
    // When all bursts are in use the pickup simply goes without one.
    if (MarbleParticlesController* burst = marbleCreator->GetMarbleParticles()) {
        burst->object().SetPosition(object().Position());
        burst->object().SetRotation(object().Rotation());
        burst->object().SetActive(true);
    }
}

}  // namespace zomilo
