/*
 * Plays a one-shot clip at the start of a visit, then hands the machine over. Update waits out the
 * delay, fires the trigger and writes the digits; after that the clip's own events play the
 * sounds, start the stream, set the counter and call End. The tutorial goes to End without the
 * clip, so End alone releases the launchers or the dispenser and clears marbleRefilling.
 */
#include "prize/refill.h"

#include "core/global_control.h"
#include "prize/counter.h"
#include "prize/launchers.h"
#include "prize/visit.h"
#include "runs/minigames_controller.h"
#include "runs/run_art.h"
#include "shell/global_audio.h"

namespace zomilo {
namespace {

using namespace prize;

const Sound bounce = MachineSound("bounce");
const Sound refill = MachineSound("refill");
const Sound fusion = MachineSound("fusion");

// Seconds: the curtain opens first.
constexpr float kStartDelay = 0.5f;
constexpr Vec2 kPlateAt{0, -0.2f};
// 1.95 above the plate, the height the heart drops through before the two merge.
constexpr Vec2 kHeartAt{0, 1.75f};

// A negative count is treated as none, so -1 adds nothing to the counter.
int SurvivedMinigames() { return std::max(minigamesController->survivedMinigames, 0); }

Object& MakeStream(Object& parent) {
    // Inactive until ActivateParticles; 36 a second for half a second makes one pour about 18
    // marbles.
    Object& stream = parent.Spawn({.name = "Stream", .position = kPlateAt, .active = false});
    std::vector<Sprite> looks;
    for (int look = 0; look < 5; ++look) looks.push_back(kRunArt.Skin(look)["marble"]);
    // They last just long enough to vanish behind the apron.
    stream.Add<ParticleSystem>({.sprites = looks,
                                .rate = 36,
                                .duration = 0.5f,
                                .area = {1.2f, 0},
                                .direction = {262, 278},
                                .speed = 3,
                                .lifetime = 0.48f,
                                .size = 0.7f,
                                .spin = {-360, 360},
                                .gravity = 2.2f,
                                .order = kMarbles});
    return stream;
}

Object& MakePlate(Object& parent) {
    Object& plate = AddPart(parent, kCabinetArt["refill-plate"], kEffects);
    AddPart(plate, kRunArt.Skin(3)["marble"], kEffects, {-1.6f, 0}).SetScale(1.8f);
    return plate;
}

}  // namespace

// animator_ has to stay declared after the plate and the heart, because Show() runs during
// construction and builds its tracks from both. The idle state holds them at size 0, out of sight
// through the delay.
PCK_MarbleRefillController::PCK_MarbleRefillController()
    : particles(MakeStream(object())),
      plate_(MakePlate(object())),
      heart_(AddPart(object(), kCabinetArt["refill-heart"], kEffects)),
      digits_(SpawnDigits(plate_, {.position = {0.6f, 0}, .order = kEffects})),
      survival_digit(SpawnDigits(heart_, {.scale = 0.8f, .order = kEffects})),
      animator_(object().Add<Animator>({
          .states = {{.name = "idle", .tracks = {track::Size(plate_, {{0, 0}}), track::Size(heart_, {{0, 0}})}},
                     Show()},
          .transitions = {{.to = "action", .trigger = "action"}},
      })) {}

// Tracks and events share their times and have to be changed together. The heart reaches the plate
// at 1.15, when the fusion sounds and the plate sets off; the plate reaches the counter at 1.42,
// when the total appears there.
Animator::State PCK_MarbleRefillController::Show() {
    return {
        .name = "action",
        .length = 1.5f,
        .tracks = {track::Size(plate_, {{0, 0}, {0.25f, 1, Ease::outBack}, {1.15f, 1}, {1.42f, 0.3f, Ease::inBack}}),
                   track::Position(plate_, {{1.15f, kPlateAt}, {1.42f, kCounterAt, Ease::inBack}}),
                   track::Opacity(plate_, {{1.38f, 1}, {1.45f, 0}}),
                   track::Size(heart_, {{0.2f, 0}, {0.45f, 1, Ease::outBack}, {0.95f, 1}, {1.15f, 0, Ease::in}}),
                   track::Position(heart_, {{0.9f, kHeartAt}, {1.15f, kPlateAt, Ease::inBack}})},
        .events = {{0, [this] { PlayBounce(); }},
                   {0.2f, [this] { PlayBounce(); }},
                   {0.4f,
                    [this] {
                        // An empty stock has nothing to pour.
                        if (PCK_controller->marbles == 0) return;
                        ActivateParticles();
                        PlayRefill();
                    }},
                   {1.15f, [this] { PlayFusion(); }},
                   {1.42f, [this] { UpdateCounter(); }},
                   {1.5f, [this] { End(); }}},
    };
}

void PCK_MarbleRefillController::Update() {
    // The tutorial has no show. The visit has already given it its marbles.
    if (globalControl->storyLevel == 0) return End();
    // The exchange is reached only after the delay and yields false just once, so the trigger
    // fires a single time.
    if (timer >= kStartDelay && !std::exchange(activated, true)) {
        animator_.SetTrigger("action");
        UpdateDigits();
    }
    timer += Time::Delta();
}

void PCK_MarbleRefillController::UpdateDigits() {
    digits_.Show(std::min(globalControl->marbles, kMaxMarbles), 3);
    survival_digit.Show(SurvivedMinigames());
}

void PCK_MarbleRefillController::UpdateCounter() {
    // The sum of what plate and heart showed apart: 40 marbles and 3 survived minigames give 43.
    PCK_counterController->ShowNumber(globalControl->marbles + SurvivedMinigames());
}

void PCK_MarbleRefillController::End() {
    PCK_counterController->ShowNumber(PCK_inputController->visualMarblesRemaining);
    // With prizes pending while a jackpot is being managed, neither branch acts. ResumeUnlocks
    // runs with marbleRefilling still set, since the flag is cleared only below.
    if (!PCK_controller->PrizesPending()) {
        PCK_inputController->inputActive = true;
    } else if (!PCK_controller->managingJackpot) {
        PCK_controller->ResumeUnlocks();
    }
    PCK_controller->marbleRefilling = false;
    particles.SetActive(false);
    object().SetActive(false);
}

void PCK_MarbleRefillController::PlayBounce() { globalAudio->Play(bounce, 1, 1, 0); }

void PCK_MarbleRefillController::PlayRefill() { globalAudio->Play(refill, 1, 1, 0); }

void PCK_MarbleRefillController::PlayFusion() { globalAudio->Play(fusion, 1, 1, 0); }

}  // namespace zomilo
