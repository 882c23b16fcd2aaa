/*
 * Keeps every source's position by the game's frames and tells the output what to play. Awake and
 * OnDestroy add and remove a source in the running Audio, whose Advance moves each one on and
 * whose Voices copies out their requests. A changed cue is the output's sign to start anew.
 */
#include "engine/audio/audio_source.h"

#include "engine/world/time.h"

namespace zomilo {

using enum Voice::State;

void AudioSource::Awake() { Audio::Get().sources_.push_back(this); }

void AudioSource::OnDestroy() { std::erase(Audio::Get().sources_, this); }

void AudioSource::SetClip(Sound clip) {
    Stop();
    voice_.sound = clip;
}

void AudioSource::Cue() {
    ++voice_.cue;
    voice_.from = TimeSamples();
}

void AudioSource::Play() {
    // A stopped or ended source keeps the position it has, so one set by SetTimeSamples is where
    // it starts.
    if (voice_.state == playing || voice_.state == paused) position_ = 0;
    voice_.state = Clip().Samples() > 0 ? playing : stopped;
    Cue();
}

void AudioSource::Stop() {
    voice_.state = stopped;
    position_ = 0;
}

void AudioSource::Pause() {
    if (voice_.state == playing) voice_.state = paused;
}

void AudioSource::UnPause() {
    if (voice_.state == paused) voice_.state = playing;
}

void AudioSource::SetTimeSamples(int samples) {
    position_ = std::clamp(samples, 0, Clip().Samples());
    if (voice_.state == ended) voice_.state = stopped;
    Cue();
}

void AudioSource::Advance() {
    if (!IsPlaying()) return;
    const SoundFile& file = Clip().File();
    position_ += double{std::max(pitch, 0.0f)} * file.frequency / Time::kFramesPerSecond;
    if (position_ < file.samples) return;
    // The overshoot is kept so that a loop stays in time: in 1000 samples, position 1010 becomes
    // 10.
    position_ = loop ? std::fmod(position_, file.samples) : 0;
    if (!loop) voice_.state = ended;
}

void Audio::Advance() {
    for (AudioSource* source : sources_) source->Advance();
}

std::vector<Voice> Audio::Voices() const {
    std::vector<Voice> voices;
    for (const AudioSource* source : sources_) {
        Voice& voice = voices.emplace_back(source->voice_);
        voice.source = source->Serial();
        voice.pitch = std::max(source->pitch, 0.0f);
        voice.loop = source->loop;
    }
    return voices;
}

}  // namespace zomilo
