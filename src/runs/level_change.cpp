/*
 * Turns a step between two levels into animator parameters, a pitched sound, and a state machine
 * with a clip for each ordered pair of different levels. ShowOn writes the two integers that the
 * transitions of LevelChangeStates test, so the names must match in both.
 */
#include "runs/level_change.h"

#include "shell/global_audio.h"

namespace zomilo {
namespace {

const Sound difficultyUp{"runs/difficulty-up"};
const Sound difficultyDown{"runs/difficulty-down"};

// By the level that a fall reaches.
constexpr std::array kFallPitches{1.5f, 1.25f, 1.0f, 1.5f};

}  // namespace

void LevelChange::ShowOn(Animator& animator) const {
    animator.SetInteger("previous", previous);
    animator.SetInteger("next", next);
}

float LevelChange::PlaySound(const RisePitches& risePitches) const {
    const bool rise = previous < next;
    // A fall from 3 to 1 plays at 1.25. Since `rise` needs a higher `next`, an unchanged level
    // takes the falling table and sound.
    const float pitch = (rise ? risePitches : kFallPitches).at(size_t(next));
    globalAudio->Play(rise ? difficultyUp : difficultyDown, 1, pitch, 0);
    return pitch;
}

Animator::Def LevelChangeStates(std::vector<Track> idle, const std::function<Animator::State(LevelChange)>& clipOf) {
    Animator::Def def{.states = {{.name = kIdleLevelState, .tracks = std::move(idle)}}};
    for (int previous = 0; previous <= kMaxLevel; ++previous) {
        for (int next = 0; next <= kMaxLevel; ++next) {
            if (previous == next) continue;
            Animator::State& clip = def.states.emplace_back(clipOf({previous, next}));
            // Named after `clipOf` returns, so a name set by the callback is replaced and the
            // transition below finds its clip.
            clip.name = fmt::format("{} to {}", previous, next);
            def.transitions.push_back({.to = clip.name, .when = {{"previous", previous}, {"next", next}}});
        }
    }
    return def;
}

}  // namespace zomilo
