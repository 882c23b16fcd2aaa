#pragma once

#include <span>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/current.h"
#include "engine/math.h"
#include "engine/world/component.h"

namespace zomilo {

// What one source asks of the sound output.
struct Voice {
    enum class State {
        stopped,
        playing,
        paused,
        // It has reached its end by the game's clock. The output, which lags a little, plays out the rest.
        ended,
    };

    uint64_t source = 0;
    // Changes whenever it is to start anew, at `from` samples.
    uint32_t cue = 0;
    int from = 0;
    Sound sound;
    State state = State::stopped;
    float volume = 1;
    float pitch = 1;
    float pan = 0;
    bool loop = false;
};

class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    // After each frame, with every source that there is.
    virtual void Update(std::span<const Voice> voices) = 0;
};

// Plays one sound at a time, in real time: pausing the game does not pause it. Its position follows the frames, not the
// sound card, so the game is the same without one.
class AudioSource final : public Component {
  public:
    float pitch = 1;
    bool loop = false;
    // Lower is more important. The output has room for every source, so it only informs.
    int priority = 128;

    Sound Clip() const { return voice_.sound; }
    // Stops what was playing.
    void SetClip(Sound clip);

    // Kept to 0..1, and to -1 (left)..1 (right).
    float Volume() const { return voice_.volume; }
    void SetVolume(float volume) { voice_.volume = Clamp01(volume); }
    float Pan() const { return voice_.pan; }
    void SetPan(float pan) { voice_.pan = std::clamp(pan, -1.0f, 1.0f); }

    // From the start, or from the position that was set since it last played.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // False while paused.
    bool IsPlaying() const { return voice_.state == Voice::State::playing; }

    // Back at 0 once it has stopped or ended.
    int TimeSamples() const { return int(position_); }
    void SetTimeSamples(int samples);
    float Seconds() const { return float(TimeSamples()) / float(Clip().Frequency()); }

    void Awake() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override;

  private:
    friend class Audio;

    void Cue();
    void Advance();

    Voice voice_;
    double position_ = 0;
};

// The engine's list of sources.
class Audio : public Current<Audio> {
  public:
    // Moves every source on by one frame.
    void Advance();
    std::vector<Voice> Voices() const;

  private:
    friend class AudioSource;

    std::vector<AudioSource*> sources_;
};

}  // namespace zomilo
