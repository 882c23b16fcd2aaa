#include "playtest/lookahead.h"

#include "minigames/common/pattern.h"
#include "playtest/trial.h"

namespace zomilo {
namespace {

constexpr int kSlotFrames = 6;
// In slots: how far it looks, and how much of a line it plays before it looks again.
constexpr int kHorizon = 25;
constexpr int kStride = 5;
// Lines that it tries for the sake of marbles, when the one it has is already safe.
constexpr int kGreedyTries = 6;
// After this many tries without progress it goes on from a worse line, to get out of a dead end.
constexpr int kStubbornTries = 60;

int SlotsIn(float seconds) { return (Session::FramesIn(seconds) + kSlotFrames - 1) / kSlotFrames; }

}  // namespace

void LookAheadPlayer::Press(uint8_t buttons) {
    session_.Hold(Button::left, buttons & 1);
    session_.Hold(Button::right, buttons & 2);
}

LookAheadPlayer::Outcome LookAheadPlayer::Try(const Line& line) {
    return WhatIf([&] {
        const Ref<PlayerController> player = playerController;
        const int hits = player->hits;
        const int caught = marbleCreator->caught;
        const int length = int(line.size()) * kSlotFrames;
        int frames = 0;
        // In a run the scene may end before the line does.
        for (; frames < length && player && player->hits == hits && !Transitioning(); ++frames) {
            if (frames % kSlotFrames == 0) Press(line[size_t(frames / kSlotFrames)]);
            session_.Step();
        }
        const bool clean = !player || player->hits == hits;
        return Outcome{clean, clean ? length : frames, marbleCreator->caught - caught};
    });
}

// Games differ in whether they want buttons held or tapped, and how often: each stretch is made in a manner of its own.
void LookAheadPlayer::Improvise(std::span<uint8_t> slots) {
    const int longestHold = 1 << random_.Int(0, 4);
    const int longestRest = (1 << random_.Int(0, 4)) - 1;
    const float leftShare = random_.Float({0, 1});
    for (size_t slot = 0; slot < slots.size();) {
        const bool both = random_.Int(0, 12) == 0;
        const uint8_t buttons = both ? 3 : (random_.Float({0, 1}) < leftShare ? 1 : 2);
        for (int rest = random_.Int(0, longestRest + 1); rest > 0 && slot < slots.size(); --rest) slots[slot++] = 0;
        for (int hold = random_.Int(1, longestHold + 1); hold > 0 && slot < slots.size(); --hold)
            slots[slot++] = buttons;
    }
}

LookAheadPlayer::Line LookAheadPlayer::Vary(Line line, const Outcome& outcome) {
    const int size = int(line.size());
    // It backs up from the hit, mostly by a little.
    const int backUp = random_.Int(1, random_.Int(2, kHorizon + 2));
    const int first =
        outcome.clean ? random_.Int(0, size / 2) : std::clamp(outcome.frames / kSlotFrames - backUp, 0, size - 1);
    const int count = random_.Int(0, 2) == 0 ? size - first : std::min(random_.Int(1, 7), size - first);
    Improvise(std::span(line).subspan(size_t(first), size_t(count)));
    return line;
}

LookAheadPlayer::Outcome LookAheadPlayer::Improve(Line& line, int leastTries) {
    Outcome best = Try(line);
    Line base = line;
    Outcome baseOutcome = best;
    for (int tries = 0, stuck = 0; tries < (best.clean ? leastTries : patience_); ++tries) {
        const Line candidate = Vary(base, baseOutcome);
        const Outcome outcome = Try(candidate);
        stuck = outcome.frames > baseOutcome.frames ? 0 : stuck + 1;
        if (outcome >= baseOutcome || stuck >= kStubbornTries) {
            base = candidate;
            baseOutcome = outcome;
            stuck %= kStubbornTries;
        }
        if (outcome > best) {
            line = candidate;
            best = outcome;
        }
    }
    return best;
}

void LookAheadPlayer::Play(float seconds) {
    for (int left = SlotsIn(seconds); left > 0 && playerController;) {
        const size_t known = plan_.size();
        plan_.resize(kHorizon);
        Improvise(std::span(plan_).subspan(known));
        Improve(plan_, kGreedyTries);

        const int stride = std::min(kStride, left);
        for (const uint8_t buttons : std::span(plan_).first(size_t(stride))) {
            Press(buttons);
            session_.Step(kSlotFrames);
        }
        plan_.erase(plan_.begin(), plan_.begin() + stride);
        left -= stride;
    }
}

bool LookAheadPlayer::FindsAWayThrough(float seconds) {
    Line line(size_t(SlotsIn(seconds)));
    return Improve(line, 0).clean;
}

}  // namespace zomilo
