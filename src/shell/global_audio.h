#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

namespace zomilo {

// A sound at x has the pan x times this.
inline constexpr float kPanPerUnit = 0.25f;

// Plays every sound and all music, on a fixed pool of sources. A play call returns the source that it used, which lives
// as long as the game does; the caller may keep it to pan it, fade it or read its position until the clip is over.
class GlobalAudio final : public Component {
  public:
    static constexpr int kSourceCount = 32;

    GlobalAudio();

    // `pan` runs from -1 (left) to 1 (right). With no source free, this cuts another sound off.
    AudioSource& Play(Sound clip, float vol = 1, float pitch = 1, float pan = 0);
    // For frequent sounds that may be dropped: with no source free, it plays nothing and returns null.
    AudioSource* PlayLowPriority(Sound clip, float vol = 1, float pitch = 1, float pan = 0);
    // Both end a running fade.
    AudioSource& PlayMusic(Sound clip, float vol = 1, float pitch = 1, float pan = 0);
    AudioSource& PlayMusicLoop(Sound clip, float vol = 1, float pitch = 1, float pan = 0);
    // Ignores a null source.
    void UpdatePan(AudioSource* source, float pan);

    void PlayAccept();
    void PlayCancel();
    void PlayMoveSelection();
    void PlayInvalid();

    // To silence, in game time; the source plays on. One fade runs at a time. Ignores a null source.
    void FadeMusic(AudioSource* source, float seconds);
    // Stops and frees every source of music.
    void ClearMusic();
    void PlayMainMenuMusicWithIntro();
    void PlayMainMenuMusic();

    void PauseAll();
    void UnpauseAll();
    // Forgets what was paused, without resuming it.
    void ResetPaused();
    void StopAll();

    // 0 to 100. Each also ends its kind's mute.
    void UpdateMusicVolumeTo(int n);
    void UpdateSoundsVolumeTo(int n);
    void MuteMusic();
    void MuteSounds();
    // The factor on every sound, for whoever sets a source's volume directly.
    float GetSoundsVolume() const { return soundsVolume * float(soundsMute); }

    // An index into the pool, or -1.
    int GetAvailableAudioSource(bool lowPrioroty) const;

  private:
    enum class AudioType { none, sound, music };

    struct Channel {
        AudioSource* source;
        // What the last play call asked for.
        float originalVolume = 1;
        AudioType type = AudioType::sound;
        // It waits for UnpauseAll.
        bool paused = false;
    };

    void Awake() override;
    void Update() override;

    AudioSource& PlayOn(int index, AudioType type, int priority, Sound clip, float vol, float pitch, float pan);
    float VolumeOf(const Channel& channel) const;
    void ApplyVolumes(AudioType type);
    void EndMusicChanges();
    static void FadeTail(const Channel& channel);
    void AdvanceFade();
    void SwitchToMenuLoop();

    std::vector<Channel> channels_;

    float soundsVolume = 1;
    float musicVolume = 1;
    // 1 is audible, 0 silenced.
    int soundsMute = 1;
    int musicMute = 1;

    // The source that is fading, if any.
    AudioSource* fadeAS = nullptr;
    float fadeTime = 0;
    float fadeOriginalVol = 0;

    AudioSource* menuMusicAS = nullptr;
    // The menu music's intro is playing, and the loop is to follow.
    bool changeToMenuMusic2 = false;
};

inline Ref<GlobalAudio> globalAudio;

}  // namespace zomilo
