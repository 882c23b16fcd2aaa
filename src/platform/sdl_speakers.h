#pragma once

#include "platform/mixer.h"

namespace zomilo {

// The sound card. Without one it says so once and takes the voices in silence.
class SdlSpeakers final : public AudioOutput {
  public:
    SdlSpeakers();
    ~SdlSpeakers() override;

    void Update(std::span<const Voice> voices) override;

  private:
    Mixer mixer_;
    uint32_t device_ = 0;
};

}  // namespace zomilo
