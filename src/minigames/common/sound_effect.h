#pragma once

#include "engine/runtime.h"
#include "shell/global_audio.h"

namespace zomilo {

// A clip with the ranges from which each play draws its volume and pitch.
struct SoundEffect {
    Sound clip;
    Range volume = 1;
    Range pitch{0.9f, 1.1f};

    // As heard from that x of the field. Returns the source.
    AudioSource* Play(float x = 0) const;
    // The same, but nothing while a curtain runs.
    AudioSource* PlayUnlessTransitioning(float x = 0) const;
};

// A sound that has been started, kept to pan or stop it. The sources are shared, so it lets go of its own as soon as
// that has stopped or plays another clip.
class KeptSound {
  public:
    KeptSound(AudioSource* source = nullptr) : source_(source), clip_(source ? source->Clip() : Sound{}) {}

    // None once the sound is over.
    AudioSource* Source();
    // To that x of the field, without the audio service's narrowing.
    void Pan(float x);

  private:
    AudioSource* source_;
    Sound clip_;
};

// Says when the sound of steering is due: once for each hold of a button, and not for a tap.
struct HoldSound {
    // Seconds.
    float delay;
    float movementSoundTimer = 0;
    bool played = false;

    // Call it every frame.
    bool Due(bool held);
};

}  // namespace zomilo
