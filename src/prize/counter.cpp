/*
 * Builds the marble counter on the apron and the clock on the marquee, both from Readouts of lit
 * digits. The counter changes when a caller tells it to, and its number is kept apart from its
 * flash and chime, so a count can be shown without a signal. The clock needs no caller: its Update
 * reads the local time and writes both halves anew.
 */
#include "prize/counter.h"

#include "shell/global_audio.h"

namespace zomilo {
namespace {

using namespace prize;

const Sound signalSound = MachineSound("signal");
constexpr Color originalColor = kPaleGold;
constexpr Color kLowColor = Color::Hex(0xff0000);
constexpr int kLowBelow = 10;

Readout::Def ClockDigits(float x) {
    return {.sprites = LitDigits(),
            .digits = 2,
            .pitch = 0.4f,
            .position = {x, 0},
            .scale = 0.68f,
            .color = Color::Hex(0x7dffb0),
            .order = kMarquee};
}

// The glow rests at opacity 0 in "idle". The state "in" flashes it twice within half a second,
// with a dip to 0.2 in between, while it grows by a quarter, and then returns to "idle".
Animator& AddSignaler(Object& counter) {
    Object& glow = AddPart(counter, kCabinetArt["counter-signal"], kApron);
    return glow.Add<Animator>({
        .states = {{.name = "idle", .tracks = {track::Opacity(glow, {{0, 0}})}},
                   {.name = "in",
                    .length = 0.5f,
                    .next = "idle",
                    .tracks = {track::Opacity(glow, {{0, 1}, {0.15f, 0.2f}, {0.2f, 1}, {0.5f, 0}}),
                               track::Size(glow, {{0, 1}, {0.5f, 1.25f, Ease::out}})}}},
        .transitions = {{.to = "in", .trigger = "in"}},
    });
}

}  // namespace

PCK_CounterController::PCK_CounterController()
    : digits(object(), {.sprites = LitDigits(),
                        .digits = 3,
                        .pitch = 0.44f,
                        .position = {0.28f, 0},
                        .color = originalColor,
                        .order = kApron}),
      counterSignaler(AddSignaler(object())) {}

void PCK_CounterController::Awake() { PCK_counterController = this; }

void PCK_CounterController::ShowNumber(int n) {
    digits.Show(n);
    // The test is strict: 9 is red, 10 is gold.
    digits.Tint(n < kLowBelow ? kLowColor : originalColor);
}

void PCK_CounterController::SignalCounter() {
    counterSignaler.SetTrigger("in");
    PlaySignal();
}

void PCK_CounterController::PlaySignal() { globalAudio->Play(signalSound, 1, 1, 0); }

PCK_ClockController::PCK_ClockController()
    : hour_(object(), ClockDigits(-0.35f)), minute_(object(), ClockDigits(0.35f)) {}

void PCK_ClockController::Update() {
    const TimeOfDay now = Application::Get().LocalTime();
    hour_.Show(now.hour);
    minute_.Show(now.minute);
}

}  // namespace zomilo
