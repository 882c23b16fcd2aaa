#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/game_level.h"
#include "engine/runtime.h"

namespace zomilo {

// A step from one difficulty level to another, as the gauge and the lights show it.
struct LevelChange {
    // The pitch of a rise, by the level that it reaches.
    using RisePitches = std::array<float, kMaxLevel + 1>;

    int previous = 0;
    int next = 0;

    // Hands it to an animator of LevelChangeStates. A change that goes nowhere starts nothing.
    void ShowOn(Animator& animator) const;
    // Returns the pitch.
    float PlaySound(const RisePitches& risePitches) const;
};

inline constexpr char kIdleLevelState[] = "idle";

// A state machine that starts in the pose `idle`, and has a clip for every change.
Animator::Def LevelChangeStates(std::vector<Track> idle, const std::function<Animator::State(LevelChange)>& clipOf);

}  // namespace zomilo
