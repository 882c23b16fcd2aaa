#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/audio_source.h"

namespace zomilo {

// Turns the sources' voices into stereo samples. Update is called by the game, Mix by the sound card's thread.
class Mixer final : public AudioOutput {
  public:
    static constexpr int kFrequency = 44100;

    Mixer();
    ~Mixer() override;

    void Update(std::span<const Voice> voices) override;
    // Fills the buffer with left and right samples in turn.
    void Mix(std::span<float> out);

  private:
    struct Channel;

    std::mutex mutex_;
    // Only Update adds and removes them, so that the sound card's thread never waits for a file or frees one.
    std::vector<std::unique_ptr<Channel>> channels_;
};

}  // namespace zomilo
