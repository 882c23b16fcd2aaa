/*
 * Plays clips with random volume and pitch, panned by place, and times the sound of a held button.
 */
#include "minigames/common/sound_effect.h"

#include "minigames/common/minigame.h"
#include "shell/global_audio.h"

namespace zomilo {

AudioSource* SoundEffect::Play(float x) const {
    // Drawn in a statement of its own because C++ leaves the order of arguments open, and the
    // volume is to be drawn before the pitch.
    const float drawnVolume = Random(volume);
    return &globalAudio->Play(clip, drawnVolume, Random(pitch), x * kPanPerUnit);
}

AudioSource* SoundEffect::PlayUnlessTransitioning(float x) const { return Transitioning() ? nullptr : Play(x); }

AudioSource* KeptSound::Source() {
    if (source_ && !(source_->IsPlaying() && source_->Clip() == clip_)) source_ = nullptr;
    return source_;
}

void KeptSound::Pan(float x) {
    if (Source()) source_->SetPan(x * kPanPerUnit);
}

bool HoldSound::Due(bool held) {
    if (!held) {
        played = false;
        movementSoundTimer = 0;
        return false;
    }
    const bool due = movementSoundTimer > delay && !played;
    if (due) {
        // With a delay of 0.3, the next sound needs over 2.3 seconds more of holding, and `played`
        // cleared.
        played = true;
        // A hold that lasts through a reset, which clears `played`, does not sound again at once.
        movementSoundTimer = -2;
    }
    movementSoundTimer += Time::Delta();
    return due;
}

}  // namespace zomilo
