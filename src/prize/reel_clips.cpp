#include "prize/reel_clips.h"

#include "prize/board.h"
#include "prize/lights.h"

namespace zomilo {
namespace {

using namespace prize;
using Slots = PCK_SlotsController;

// In frames, so that a reel's new number and the jump of its strip always fall into the same one.
constexpr int kSpinStep = 5;
constexpr int kLanding = 14;
constexpr int kReachSteps[] = {5, 5, 5, 5, 6, 6, 7, 8, 10, 12, 15, 19};
constexpr int kReachLanding = 34;

constexpr Color kPaper = Color::Hex(0xfff8e8);
constexpr Color kReachPaper = Color::Hex(0xffc9de);

constexpr float Seconds(int frames) { return float(frames) / Time::kFramesPerSecond; }

// Writes a clip of the reels step by step. They stop from the left, to the right, to the middle.
class RollWriter {
  public:
    RollWriter(Slots& slots, std::string name) : slots_(slots), state_{.name = std::move(name)} {}

    float Now() const { return Seconds(frame_); }

    // The reels that still turn move on by one number, that many times.
    RollWriter& Spin(int steps, int frames = kSpinStep) {
        constexpr void (Slots::*kSteps[])() = {&Slots::ChangeBoxNumbersDuringRoll3, &Slots::ChangeBoxNumbersDuringRoll2,
                                               &Slots::ChangeBoxNumbersDuringRoll1};
        for (int step = 0; step < steps; ++step) Step(kSteps[stopped_], frames);
        return *this;
    }

    // The next reel lands on its number while the others take one more step.
    RollWriter& Stop(int frames = kLanding, Ease ease = Ease::outBack) {
        constexpr void (Slots::*kStops[])() = {&Slots::SetFinalNumber3, &Slots::SetFinalNumber2,
                                               &Slots::SetFinalNumber1};
        Slide(stopped_, frames, ease);
        // A reel that overshoots is heard when it first passes its place.
        const float heard = Seconds(frame_ + (ease == Ease::outBack ? frames / 3 : frames));
        state_.events.push_back({heard, [&slots = slots_] {
                                     slots.PlaySlotStop();
                                     PCK_queueLightsController->AddQueueLight();
                                 }});
        const size_t reel = stopped_++;
        Step(kStops[reel], stopped_ == keys_.size() ? frames : kSpinStep);
        return *this;
    }

    RollWriter& Call(void (Slots::*event)()) {
        state_.events.push_back({Now(), [&slots = slots_, event] { (slots.*event)(); }});
        return *this;
    }

    // The result stays in view for a moment before it is acted on.
    Animator::State Finish(int frames) {
        frame_ += frames;
        state_.events.push_back({Now(), [] {
                                     for (int light = 0; light < 3; ++light) {
                                         PCK_queueLightsController->RemoveQueueLight();
                                     }
                                 }});
        Call(&Slots::RollFinished);
        state_.next = "idle";
        return Clip();
    }

    Animator::State Loop() {
        state_.loop = true;
        return Clip();
    }

  private:
    void Step(void (Slots::*event)(), int frames) {
        Call(event);
        for (size_t reel = stopped_; reel < keys_.size(); ++reel) Slide(reel, frames, Ease::linear);
        frame_ += frames;
    }

    void Slide(size_t reel, int frames, Ease ease) {
        keys_[reel].push_back({Now(), Reel::kPitch, Ease::step});
        keys_[reel].push_back({Seconds(frame_ + frames), 0, ease});
    }

    Animator::State Clip() {
        state_.length = Now();
        state_.tracks = {track::Y(slots_.left.strip, keys_[0]), track::Y(slots_.right.strip, keys_[1]),
                         track::Y(slots_.middle.strip, keys_[2])};
        return state_;
    }

    Slots& slots_;
    Animator::State state_;
    std::array<std::vector<Key<float>>, 3> keys_;
    size_t stopped_ = 0;
    int frame_ = 0;
};

// Goes back and forth between two values, from the first, and ends on it.
template <class T>
Curve<T> Beat(T rest, T peak, float from, float to, float period) {
    std::vector<Key<T>> keys{{from, rest}};
    for (float time = from; time + period <= to; time += period) {
        keys.push_back({time + period * 0.3f, peak, Ease::out});
        keys.push_back({time + period, rest, Ease::inOut});
    }
    return keys;
}

Animator::State Idle(Slots& slots, Object& frame, Object& rays) {
    Animator::State idle{.name = "idle", .tracks = {track::Opacity(frame, {{0, 0}}), track::Opacity(rays, {{0, 0}})}};
    for (Reel* reel : {&slots.left, &slots.middle, &slots.right}) {
        idle.tracks.push_back(track::Tint(reel->paper, {{0, kPaper}}));
        idle.tracks.push_back(track::Size(reel->inView.object(), {{0, 1}}));
    }
    return idle;
}

// The outer numbers throb like a heart while the middle reel slows down, and crawls to its last.
Animator::State ReachRoll(Slots& slots, Object& frame) {
    RollWriter roll(slots, "reachRoll");
    roll.Stop().Spin(4).Stop().Spin(2).Call(&Slots::PlayReachSound);
    const float from = roll.Now();
    for (int frames : kReachSteps) roll.Spin(1, frames);
    const float to = roll.Stop(kReachLanding, Ease::out).Now();

    Animator::State clip = roll.Finish(12);
    clip.tracks.push_back(track::Opacity(frame, Beat(0.0f, 1.0f, from, to, 0.375f)));
    for (Reel* reel : {&slots.left, &slots.right}) {
        clip.tracks.push_back(track::Size(reel->inView.object(), Beat(1.0f, 1.18f, from, to, 0.375f)));
        clip.tracks.push_back(track::Tint(reel->paper, {{from, kPaper}, {from + 0.2f, kReachPaper}}));
    }
    return clip;
}

// The three numbers dance one after the other, and their light floods the board until it slides away.
Animator::State Jackpot(Slots& slots, Object& rays) {
    Animator::State clip{
        .name = "jackpot",
        .length = 2.4f,
        .next = "idle",
        .tracks = {track::Size(rays, {{0, 1}, {0.3f, 2.8f, Ease::out}}), track::Rotation(rays, {{0, 0}, {1.3f, -60}}),
                   track::Opacity(rays, {{0.9f, 1}, {1.3f, 0}})},
        .events = {{0, [] { PCK_boardCreator->FlashPins(); }}}};
    float delay = 0;
    for (Reel* reel : {&slots.left, &slots.middle, &slots.right}) {
        clip.tracks.push_back(track::Size(reel->inView.object(), Beat(1.0f, 1.28f, delay, clip.length, 0.4f)));
        clip.tracks.push_back(track::Tint(reel->paper, Beat(kPaper, kGold, delay, clip.length, 0.4f)));
        delay += 0.08f;
    }
    return clip;
}

}  // namespace

void DefineSlotsAnimator(PCK_SlotsController& slots, PCK_SlotBattleController& battle) {
    Object& frame =
        SpawnSprite(slots.object(), {.sprite = kReelArt["reach-frame"], .color = kPink, .order = kEffects}).object();
    Object& rays =
        SpawnSprite(slots.object(), {.sprite = kDispenserArt["rays"], .color = kGold, .order = kHole}).object();
    Animator::Def def{.states = {
                          Idle(slots, frame, rays),
                          RollWriter(slots, "rollLoop").Spin(1).Loop(),
                          RollWriter(slots, "normalRoll").Stop().Spin(4).Stop().Spin(4).Stop().Finish(18),
                          RollWriter(slots, "fastRoll").Stop().Spin(1).Stop().Spin(1).Stop().Finish(6),
                          ReachRoll(slots, frame),
                          Jackpot(slots, rays),
                      }};
    for (const char* name : {"rollLoop", "normalRoll", "fastRoll", "reachRoll", "jackpot"}) {
        def.transitions.push_back({.to = name, .trigger = name});
    }
    battle.AddClips(def, slots);
    slots.animator.Define(std::move(def));
}

}  // namespace zomilo
