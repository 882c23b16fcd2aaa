/*
 * Turns the two held directions into charges, bursts and flying marbles, one physics step at a
 * time. ManageSide raises a charge or fires it, ManageShoot commits a burst and launches its first
 * marble, and FireBurst launches the others in later steps. Two counts run side by side:
 * marblesRemaining falls when a burst is committed, visualMarblesRemaining when a marble really
 * flies. The display and the stock follow the second.
 */
#include "prize/launchers.h"

#include "core/global_control.h"
#include "prize/counter.h"
#include "prize/look.h"
#include "prize/marbles.h"
#include "shell/global_audio.h"
#include "shell/global_input.h"
#include "shell/pause_controller.h"

namespace zomilo {
namespace {

using namespace prize;

const Sound charge = MachineSound("charge");
const Sound release = MachineSound("release");
const Sound empty = MachineSound("empty");

constexpr float kWeakestCharge = 0.2f;
// From nothing to full takes 3 / 4 = 0.75 s.
constexpr float kChargePerSecond = 4;
// Physics steps at full charge that a launcher puts up with.
constexpr int kPatience = 9;
// Seconds.
constexpr float kCooldown = 0.5f;
// Between the marbles of a burst: 0.15 s, in physics steps.
constexpr int kBurstGap = Time::kFramesPerSecond * 15 / 100;
constexpr float kChargeSoundGap = 0.05f;
constexpr float kEmptySoundGap = 0.5f;
// The pause menu stops offering the skip below this many marbles.
constexpr int kFewestToSkip = 100;

constexpr Color powerColor = Color::Hex(0x4fe8ff);
constexpr Color powerColorHot{254, 116, 30, 255};
constexpr Color powerColorRandoshoot{255, 0, 0, 255};

// Of the right launcher; the left one is its mirror image.
constexpr Vec2 kShootPoint{3.85f, 1.85f};
constexpr Vec2 kBarrelAt{4.31f, 1.39f};
constexpr Vec2 kPumpAt{4.06f, -3.5f};
constexpr float kPowerY = -4.06f;
constexpr float kPowerRestX = 6;
constexpr float kPowerStartX = 5.825f;
constexpr float kPowerTravel = 2.7625f;

Vec2 OnSide(Vec2 point, float side) { return {point.x * side, point.y}; }

// From 1 with no charge to 2 at full charge.
float PitchOf(const Launcher& launcher) { return launcher.velocity / Launcher::kFullCharge + 1; }

SpriteRenderer& MakePowerIndicator(Object& board, float side) {
    // Behind the apron, where it shows through a slot.
    return SpawnSprite(board, {.sprite = kCabinetArt["power"], .color = powerColor, .order = kApron, .flipX = side > 0},
                       {kPowerRestX * side, kPowerY}, 0.5f);
}

// The mirror flips the whole mount, so the one tilt of 45 degrees points inwards on both sides.
// The smoke hangs on the mount and not on the barrel, so the barrel's squash does not distort it.
Animator& MakeBarrel(Object& board, float side) {
    Object& mirror = board.Spawn({.name = "Barrel", .position = OnSide(kBarrelAt, side), .scale = {-side, 1}});
    Object& mount = mirror.Spawn({.name = "Mount", .rotation = 45});
    Object& barrel = AddPart(mount, kCabinetArt["barrel"], kFrame);
    ParticleSystem& smoke = mount.Spawn({.name = "Smoke", .position = {0.9f, 0}})
                                .Add<ParticleSystem>({.sprites = {kCabinetArt["puff"]},
                                                      .burst = 5,
                                                      .direction = {-55, 55},
                                                      .speed = {1.5f, 3.5f},
                                                      .lifetime = {0.2f, 0.35f},
                                                      .size = {0.5f, 1},
                                                      .sizeOverLife = {{0.2f, 1}, {1, 0}},
                                                      .drag = 5,
                                                      .playOnEnable = false,
                                                      .order = kPins});
    return barrel.Add<Animator>({
        .states = {{.name = "idle"},
                   {.name = "fire",
                    .length = kBurstGap,
                    .tracks = {track::Scale(barrel, {{0, {0.72f, 1.22f}}, {kBurstGap, {1, 1}, Ease::outBack}})},
                    .events = {{0, [&smoke] { smoke.Play(); }}}}},
    });
}

}  // namespace

Launcher::Launcher(Object& board, float onSide)
    : side(onSide),
      shootPoint(board.Spawn({.name = "Shoot point", .position = OnSide(kShootPoint, side)})),
      power(MakePowerIndicator(board, side)),
      pump(AddPart(board, kCabinetArt["pump"], kFrame, OnSide(kPumpAt, side))),
      barrel(MakeBarrel(board, side)) {}

// The weakest charge gives just the base speed: (0.2 * 1.2 + 9 - 9.24) * 1.1 + 8.9 = 8.9. Full
// charge gives 3.36 * 1.1 + 8.9, about 12.6. Charges outside this range count as its nearer end.
float Launcher::Speed(float charge) {
    return ((std::clamp(charge, kWeakestCharge, kFullCharge) * 1.2f + 9) - 9.24f) * 1.1f + 8.9f;
}

// Leaves the cooldown running, so a launcher that has just fired still has to wait.
void Launcher::Clear() {
    charging = false;
    shoot = false;
    velocity = 0;
}

// A charge of zero is a case of its own: the indicator jumps back to its rest and drops whatever
// colour the last shot left.
void Launcher::ShowCharge() {
    const float part = velocity / kFullCharge;
    if (velocity == 0) power.color = powerColor;
    power.object().SetLocalX((velocity == 0 ? kPowerRestX : kPowerStartX - part * kPowerTravel) * side);
    // The pump swells with air, and breathes out over a few frames.
    pump.SetScale(Lerp(pump.Scale(), Lerp(Vec2{0.85f, 0.92f}, Vec2{1.15f, 1.25f}, part), 0.35f));
}

PCK_InputController::PCK_InputController() : left(object(), -1), right(object(), 1) {}

void PCK_InputController::Awake() { PCK_inputController = this; }

void PCK_InputController::FixedUpdate() {
    // A burst waits while the game stands still, so that a pause shows what it saves. Once the player leaves, the stock
    // is settled, and nothing more is fired.
    if (pauseController->paused || pauseController->exiting) return;
    // Bursts come before input, so the countdown of a burst committed in this step starts with the
    // next one.
    FireBurst(left);
    FireBurst(right);
    if (inputActive) ManageInput();
    MovePowerIndicators();
    ResetAudioChargeCooldown();
    ReduceAudioEmptyCooldown();
}

void PCK_InputController::ManageInput() {
    ManageSide(left, globalInput->left);
    ManageSide(right, globalInput->right);
}

// Holding charges, and fires once the launcher has lost patience. Letting go of a charge fires it,
// and so does gameInputActive going off while it charges. Otherwise the cooldown runs down, and
// the charge is wiped only at its end: the rest of a burst still needs that charge, so kCooldown
// has to stay longer than the gap between two marbles.
void PCK_InputController::ManageSide(Launcher& launcher, bool held) {
    const bool ready = launcher.cooldown <= 0;
    if (held && ready && globalInput->gameInputActive) {
        if (marblesRemaining <= 0 || !PCK_marbleCreator->AreThereMarblesLeft()) {
            PlayEmpty(launcher);
            launcher.Clear();
            return;
        }
        if (!launcher.shoot) RaiseVelocity(launcher);
        if (launcher.shoot) ManageShoot(launcher);
    } else if (launcher.charging && ready) {
        ManageShoot(launcher);
    } else {
        launcher.charging = false;
        if (!ready) launcher.cooldown -= Time::kStep;
        if (launcher.cooldown <= 0) launcher.velocity = 0;
    }
}

// Held at full, the charge stays at 3 and the steps are counted. Once the count has passed
// kPatience, the charge is redrawn anywhere from 0.2 to 3 and ManageSide fires it in the same
// step, so waiting too long costs the player the aim.
void PCK_InputController::RaiseVelocity(Launcher& launcher) {
    launcher.charging = true;
    launcher.velocity += kChargePerSecond * Time::kStep;
    if (launcher.velocity > Launcher::kFullCharge) {
        if (launcher.lastFramesAtMaxPower > kPatience) {
            launcher.velocity = Random(kWeakestCharge, Launcher::kFullCharge);
            launcher.shoot = true;
        } else {
            ++launcher.lastFramesAtMaxPower;
            launcher.velocity = Launcher::kFullCharge;
            launcher.power.color = powerColorHot;
        }
    }
    PlayCharge(launcher);
}

// Near the end the marbles are shared, so that a side that is charging does not come up empty.
int PCK_InputController::BurstSize(const Launcher& launcher) {
    // With 4 left and both sides charging, the first takes 2 and sets shootLastTwo, and the other
    // then gets the last 2 together. Without the flag the last two go one by one. With 3 left the
    // two pairs want one marble too many, and ShootMarble drops the last shot because
    // visualMarblesRemaining is 0 by then.
    if (marblesRemaining <= 2) return std::exchange(shootLastTwo, false) ? 2 : 1;
    const Launcher& other = &launcher == &left ? right : left;
    if (marblesRemaining >= 5 || !other.charging) return 3;
    shootLastTwo = true;
    return 2;
}

void PCK_InputController::ManageShoot(Launcher& launcher) {
    if (marblesRemaining <= 0) {
        launcher.charging = false;
        return;
    }
    const int burst = BurstSize(launcher);
    // The whole burst is taken now although its other marbles fly later, so the other side cannot
    // commit them again.
    marblesRemaining = std::max(marblesRemaining - burst, 0);
    ShootBurstMarble(launcher);
    // The first marble flies from this step on; each of the others is fired at the start of the step after the one in
    // which its time comes.
    launcher.burstLeft = burst - 1;
    launcher.stepsToNextShot = kBurstGap + 1;
    if (burst == 1) launcher.Clear();
}

void PCK_InputController::FireBurst(Launcher& launcher) {
    if (launcher.burstLeft <= 0 || --launcher.stepsToNextShot > 0) return;
    ShootBurstMarble(launcher);
    launcher.stepsToNextShot = kBurstGap;
    if (--launcher.burstLeft == 0) launcher.Clear();
}

void PCK_InputController::ShootBurstMarble(Launcher& launcher) {
    // Zeroing the count here means that only the first marble of a burst changes the indicator's
    // colour.
    const int steps = std::exchange(launcher.lastFramesAtMaxPower, 0);
    if (steps > 0) launcher.power.color = steps > kPatience ? powerColorRandoshoot : powerColor;
    ShootMarble(launcher);
}

void PCK_InputController::ShootFollowingMarble(Launcher& launcher) {
    launcher.velocity -= launcher.velocity / 9;
    ShootMarble(launcher);
}

bool PCK_InputController::DrawGolden() const {
    const int golden = globalControl->goldenMarbles;
    // The burst being fired is already off marblesRemaining. With 2 golden marbles and 20
    // remaining the chance is 0.1. Once the golden ones are at least as many as the rest the draw
    // is certain, which also keeps a remainder of 0 out of the division.
    return golden >= 1 && (golden >= marblesRemaining || Chance(float(golden) / float(marblesRemaining)));
}

void PCK_InputController::ShootMarble(Launcher& launcher) {
    if (visualMarblesRemaining <= 0) return;
    launcher.cooldown = kCooldown;
    PCK_MarbleController* marble = PCK_marbleCreator->GetMarble(DrawGolden());
    if (!marble) {
        // Gives back the marble that ManageShoot took, since it did not fly.
        ++marblesRemaining;
        return;
    }
    if (marble->golden) --globalControl->goldenMarbles;
    --visualMarblesRemaining;
    UpdateMarblesCounter();

    marble->object().SetPosition(launcher.shootPoint.Position());
    marble->object().SetActive(true);
    // Equal parts inwards and up, so a marble leaves at 45 degrees.
    marble->rb.velocity = Vec2{-launcher.side, 1} * Launcher::Speed(launcher.velocity);
    launcher.barrel.Play("fire");
    PlayRelease(launcher);
}

void PCK_InputController::CancelShoots() {
    left.Clear();
    right.Clear();
    MovePowerIndicators();
}

void PCK_InputController::MovePowerIndicators() {
    left.ShowCharge();
    right.ShowCharge();
}

// The stock follows the marbles launched, not those committed, so the marbles of an unfinished
// burst still count as the player's.
void PCK_InputController::UpdateMarblesCounter() {
    PCK_counterController->ShowNumber(visualMarblesRemaining);
    globalControl->marbles = visualMarblesRemaining;
    if (marblesRemaining < kFewestToSkip) pauseController->inPCK = false;
}

void PCK_InputController::PlayCharge(Launcher& launcher) {
    if (launcher.audioChargeCooldown > 0) {
        launcher.audioChargeCooldown -= Time::kStep;
        return;
    }
    launcher.audioChargeCooldown = kChargeSoundGap;
    globalAudio->Play(charge, Random(0.75f, 1), PitchOf(launcher), launcher.side);
}

void PCK_InputController::PlayRelease(const Launcher& launcher) {
    globalAudio->Play(release, 1, PitchOf(launcher), launcher.side);
}

void PCK_InputController::PlayEmpty(Launcher& launcher) {
    if (launcher.audioEmptyCooldown > 0) return;
    launcher.audioEmptyCooldown = kEmptySoundGap;
    globalAudio->Play(empty, 1, 1, launcher.side);
}

void PCK_InputController::ReduceAudioEmptyCooldown() {
    for (Launcher* launcher : {&left, &right}) {
        if (launcher->audioEmptyCooldown > 0) launcher->audioEmptyCooldown -= Time::kStep;
    }
}

// Lets a new charge begin with its sound at once instead of waiting out the gap of the last one.
void PCK_InputController::ResetAudioChargeCooldown() {
    for (Launcher* launcher : {&left, &right}) {
        if (launcher->velocity == 0) launcher->audioChargeCooldown = 0;
    }
}

}  // namespace zomilo
