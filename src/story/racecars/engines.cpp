#include "story/racecars/engines.h"

#include "shell/global_audio.h"

namespace zomilo::film {
namespace {

constexpr float kPlayVolume = 0.6f;
constexpr float kPan = 0.5f;
// Of the sound setting.
constexpr float kFullVolume = 0.5f;
constexpr float kRiseSeconds = 2;

// The pitch climbs by so much a second, and drops back at the top of each gear.
constexpr float kPitchClimb = 0.1f;
constexpr float kFirstGear = 1.2f;
constexpr float kGearStep = 0.2f;
constexpr float kGearDrop = 0.1f;

}  // namespace

void Engines::Loop::Play(float pan) {
    source = &globalAudio->Play(clip, kPlayVolume, 1, pan);
    source->loop = true;
    source->SetVolume(0);
}

void Engines::PlayEngine1() {
    soundsVolume = globalAudio->GetSoundsVolume();
    as1.Play(-kPan);
    pitchLimit = kFirstGear;
}

void Engines::PlayEngine2() {
    as2.Play(kPan);
    riseEngine = true;
    risePitch = true;
}

void Engines::Advance(float seconds) {
    if (riseEngine) Rise(seconds);
    if (risePitch) Climb(seconds);
    if (lowerEngine) Lower(seconds);
}

void Engines::Rise(float seconds) {
    riseEngineTimer += seconds / kRiseSeconds;
    if (riseEngineTimer <= 1) return SetLoudness(riseEngineTimer);
    riseEngine = false;
    riseEngineTimer = 0;
}

void Engines::Climb(float seconds) {
    for (AudioSource* source : Sources()) source->pitch += kPitchClimb * seconds;
    if (!as1.Source() || as1.Source()->pitch <= pitchLimit) return;
    for (AudioSource* source : Sources()) source->pitch -= kGearDrop;
    pitchLimit += kGearStep;
}

void Engines::Lower(float seconds) {
    riseEngineTimer += seconds;
    SetLoudness(std::max(1 - riseEngineTimer, 0.0f));
    if (riseEngineTimer <= 1) return;
    lowerEngine = false;
    riseEngineTimer = 0;
}

void Engines::Stop() {
    for (AudioSource* source : Sources()) {
        source->Stop();
        source->loop = false;
        source->SetVolume(0);
    }
    as1.source = as2.source = nullptr;
}

std::vector<AudioSource*> Engines::Sources() const {
    std::vector sources{as1.Source(), as2.Source()};
    std::erase(sources, nullptr);
    return sources;
}

void Engines::SetLoudness(float share) {
    for (AudioSource* source : Sources()) source->SetVolume(soundsVolume * kFullVolume * share);
}

}  // namespace zomilo::film
