#pragma once

#include "engine/runtime.h"

namespace zomilo::film {

// The two engine loops of the race. They swell for two seconds, climb through their gears, and die down in one.
class Engines {
  public:
    void PlayEngine1();
    // Starts the swell and the climb too.
    void PlayEngine2();
    void Advance(float seconds);
    // Stops those that were started.
    void Stop();

    bool lowerEngine = false;

  private:
    // A source is the audio service's, and is an engine only while it still holds that engine's clip.
    struct Loop {
        Sound clip;
        Ref<AudioSource> source;

        void Play(float pan);
        AudioSource* Source() const { return source && source->Clip() == clip ? source.get() : nullptr; }
    };

    std::vector<AudioSource*> Sources() const;
    void SetLoudness(float share);
    void Rise(float seconds);
    void Climb(float seconds);
    void Lower(float seconds);

    Loop as1{Sound{"story/racecars/engine1"}};
    Loop as2{Sound{"story/racecars/engine2"}};
    // The sound setting when the engines started.
    float soundsVolume = 0;
    bool riseEngine = false;
    bool risePitch = false;
    // 0..1, for the swell and then for the dying down.
    float riseEngineTimer = 0;
    float pitchLimit = 0;
};

}  // namespace zomilo::film
