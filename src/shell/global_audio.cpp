/*
 * Plays clips on a fixed pool of sources. A play call picks an index with GetAvailableAudioSource
 * and hands it to PlayOn, which records the wanted volume and the type in the channel before it
 * starts the clip. From those records, a new setting or a mute recomputes the volume of clips that
 * already run. Update drives what takes time: the tail of a sound, one music fade, and the step
 * from the menu's intro to its loop. Starting or clearing music cancels that fade and that step,
 * since both hold on to a source that may be reused.
 */
#include "shell/global_audio.h"

#include "core/global_control.h"
#include "engine/runtime.h"
#include "shell/console_controller.h"
#include "shell/pause_controller.h"

namespace zomilo {
namespace {

const Sound kAcceptSound{"shell/sounds/accept"};
const Sound kCancelSound{"shell/sounds/cancel"};
const Sound kMoveSelectionSound{"shell/sounds/move"};
const Sound kInvalidSound{"shell/sounds/invalid"};

struct MenuMusic {
    Sound intro;
    Sound loop;
};

const MenuMusic kMenuMusic{Sound{"shell/music/menu-intro"}, Sound{"shell/music/menu-loop"}};
const MenuMusic kSwingMenuMusic{Sound{"shell/music/swing-intro"}, Sound{"shell/music/swing-loop"}};
constexpr float kMenuMusicVolume = 0.6f;
// Seconds.
constexpr float kMenuIntroLength = 7.537f;

constexpr float kMusicVolumeNormalizer = 0.8f;
constexpr float kPanMax = 0.9f;

constexpr int kLowPriority = 100;
constexpr int kSoundPriority = 120;
constexpr int kMusicPriority = 130;

// Past this part of its length, a sound loses a share of its volume in every frame, with one last frame just above 0.
constexpr float kTailStart = 0.9f;
constexpr float kTailLoss = 0.25f;
constexpr float kTailFloor = 0.01f;

constexpr const char* kNoSourceError =
    "BIG ERROR: GetAvailableAudioSource() couldn't return anything. This shouldn't happen.";

// It swings once the first ending has been seen.
const MenuMusic& CurrentMenuMusic() { return globalControl->storyLevel > 1 ? kSwingMenuMusic : kMenuMusic; }

// The ear hears a square law as even steps.
float FactorOf(int setting) {
    // A setting of 50 gives 0.5 * 0.5 = 0.25; 100 gives 1 and 0 gives silence.
    const float part = float(setting) / 100;
    return part * part;
}

}  // namespace

GlobalAudio::GlobalAudio() {
    for (int i = 0; i < kSourceCount; ++i) channels_.push_back({.source = &object().Add<AudioSource>()});
}

void GlobalAudio::Awake() {
    // The first instance to wake becomes the shared one; a later one switches itself off.
    if (globalAudio) {
        SetEnabled(false);
    } else {
        globalAudio = this;
    }
}

void GlobalAudio::Update() {
    for (const Channel& channel : channels_) FadeTail(channel);
    if (fadeAS) AdvanceFade();
    if (changeToMenuMusic2) SwitchToMenuLoop();
}

// ---- Playing

int GlobalAudio::GetAvailableAudioSource(bool lowPrioroty) const {
    const auto first = [this](const auto& fits) {
        const auto found = std::ranges::find_if(channels_, fits);
        return found == channels_.end() ? -1 : int(found - channels_.begin());
    };
    // During a pause the flag decides instead of IsPlaying, so that a source waiting for
    // UnpauseAll is not handed out and its clip survives.
    const bool paused = pauseController && pauseController->paused;
    const int free =
        first([paused](const Channel& channel) { return paused ? !channel.paused : !channel.source->IsPlaying(); });
    if (free >= 0 || lowPrioroty) return free;

    // From here on the answer must be a usable index, because Play and PlayMusic pass it to PlayOn
    // unchecked. The first channel that does not hold music is cut off; only with all 32 on music
    // does it come to the error and index 0.
    const int sound = first([](const Channel& channel) { return channel.type != AudioType::music; });
    if (sound >= 0) return sound;
    LogError("{}", kNoSourceError);
    consoleController->ShowText(kNoSourceError);
    return 0;
}

AudioSource& GlobalAudio::PlayOn(int index, AudioType type, int priority, Sound clip, float vol, float pitch,
                                 float pan) {
    Channel& channel = channels_[size_t(index)];
    // Both fields must be set before VolumeOf is called below, which reads them.
    channel.originalVolume = vol;
    channel.type = type;

    AudioSource& source = *channel.source;
    source.SetClip(clip);
    source.SetVolume(VolumeOf(channel));
    source.pitch = pitch;
    // The source may have played a loop before. PlayMusicLoop switches looping on after this call.
    source.loop = false;
    source.priority = priority;
    UpdatePan(&source, pan);
    source.Play();
    return source;
}

AudioSource& GlobalAudio::Play(Sound clip, float vol, float pitch, float pan) {
    return PlayOn(GetAvailableAudioSource(false), AudioType::sound, kSoundPriority, clip, vol, pitch, pan);
}

AudioSource* GlobalAudio::PlayLowPriority(Sound clip, float vol, float pitch, float pan) {
    const int index = GetAvailableAudioSource(true);
    return index < 0 ? nullptr : &PlayOn(index, AudioType::sound, kLowPriority, clip, vol, pitch, pan);
}

AudioSource& GlobalAudio::PlayMusic(Sound clip, float vol, float pitch, float pan) {
    // Must come before the new clip, which may get the very source that is fading; a fade left
    // running would turn the new music down. Music on other sources is not stopped.
    EndMusicChanges();
    return PlayOn(GetAvailableAudioSource(false), AudioType::music, kMusicPriority, clip, vol, pitch, pan);
}

AudioSource& GlobalAudio::PlayMusicLoop(Sound clip, float vol, float pitch, float pan) {
    AudioSource& source = PlayMusic(clip, vol, pitch, pan);
    source.loop = true;
    return source;
}

void GlobalAudio::UpdatePan(AudioSource* source, float pan) {
    if (source) source->SetPan(pan * kPanMax);
}

void GlobalAudio::PlayAccept() { Play(kAcceptSound, 0.9f); }
void GlobalAudio::PlayCancel() { Play(kCancelSound, 0.9f); }
void GlobalAudio::PlayMoveSelection() { Play(kMoveSelectionSound, 0.8f); }
void GlobalAudio::PlayInvalid() { Play(kInvalidSound, 0.5f); }

void GlobalAudio::FadeTail(const Channel& channel) {
    AudioSource& source = *channel.source;
    if (!source.IsPlaying() || !source.Clip() || source.loop || channel.type == AudioType::music) return;
    if (float(source.TimeSamples()) <= kTailStart * float(source.Clip().Samples())) return;
    const float previousVol = source.Volume();
    // The loss is a share of the volume asked for, not of the present one, so the steps are equal.
    // With both at 0.8, each frame takes 0.2: 0.6, 0.4, 0.2, then the floor of 0.01, then 0.
    const float reduced = previousVol - kTailLoss * channel.originalVolume;
    if (previousVol == kTailFloor) {
        source.SetVolume(0);
    } else {
        source.SetVolume(previousVol > kTailFloor ? std::max(reduced, kTailFloor) : reduced);
    }
}

// ---- Music

void GlobalAudio::FadeMusic(AudioSource* source, float seconds) {
    if (!source) return;
    fadeAS = source;
    fadeTime = seconds;
    // AdvanceFade takes its slope from this value, not from the falling volume, so the fade is
    // even: from 0.6 over 2 seconds it loses 0.3 a second.
    fadeOriginalVol = source->Volume();
}

void GlobalAudio::AdvanceFade() {
    // A time of 0 or less silences the source in the next Update and keeps the division from
    // meeting a zero.
    fadeAS->SetVolume(fadeTime > 0 ? fadeAS->Volume() - fadeOriginalVol / fadeTime * Time::Delta() : 0);
    if (fadeAS->Volume() <= 0) fadeAS = nullptr;
}

void GlobalAudio::EndMusicChanges() {
    fadeAS = nullptr;
    changeToMenuMusic2 = false;
}

void GlobalAudio::ClearMusic() {
    for (Channel& channel : channels_) {
        if (channel.type != AudioType::music) continue;
        channel.source->SetClip({});
        channel.source->loop = false;
        // This takes the channel out of the music's volume updates and lets
        // GetAvailableAudioSource cut it off again. With the paused mark gone too, UnpauseAll
        // passes over the emptied source.
        channel.type = AudioType::none;
        channel.paused = false;
    }
    EndMusicChanges();
}

void GlobalAudio::PlayMainMenuMusicWithIntro() {
    menuMusicAS = &PlayMusic(CurrentMenuMusic().intro, kMenuMusicVolume);
    // Has to follow PlayMusic, which clears this flag through EndMusicChanges.
    changeToMenuMusic2 = true;
}

void GlobalAudio::PlayMainMenuMusic() { menuMusicAS = &PlayMusicLoop(CurrentMenuMusic().loop, kMenuMusicVolume); }

void GlobalAudio::SwitchToMenuLoop() {
    // The intro is over at its set length or once its source has stopped, so a long frame that
    // runs past the end of the clip still leads to the loop.
    if (menuMusicAS->IsPlaying() && menuMusicAS->Seconds() < kMenuIntroLength) return;
    changeToMenuMusic2 = false;
    menuMusicAS->SetClip(CurrentMenuMusic().loop);
    menuMusicAS->loop = true;
    menuMusicAS->Play();
}

// ---- Pausing

void GlobalAudio::PauseAll() {
    for (Channel& channel : channels_) {
        if (!channel.source->IsPlaying()) continue;
        channel.source->Pause();
        // Only sources caught playing are marked, so UnpauseAll does not touch those that had
        // already finished.
        channel.paused = true;
    }
}

void GlobalAudio::UnpauseAll() {
    for (const Channel& channel : channels_) {
        if (channel.paused) channel.source->UnPause();
    }
    ResetPaused();
}

void GlobalAudio::ResetPaused() {
    for (Channel& channel : channels_) channel.paused = false;
}

void GlobalAudio::StopAll() {
    for (const Channel& channel : channels_) {
        if (channel.source->IsPlaying()) channel.source->Stop();
    }
}

// ---- Volumes

float GlobalAudio::VolumeOf(const Channel& channel) const {
    // Music played at 0.6 with the setting at 50 comes to 0.6 * 0.8 * 0.25 = 0.12. The mute is a
    // factor of its own, so muting does not overwrite the setting.
    const float musicFactor = kMusicVolumeNormalizer * musicVolume * float(musicMute);
    return channel.originalVolume * (channel.type == AudioType::music ? musicFactor : GetSoundsVolume());
}

void GlobalAudio::ApplyVolumes(AudioType type) {
    for (const Channel& channel : channels_) {
        // Computed from the volume first asked for, not scaled from the present one, so a clip
        // turned down to 0 comes back when the setting rises.
        if (channel.type == type) channel.source->SetVolume(VolumeOf(channel));
    }
}

void GlobalAudio::UpdateMusicVolumeTo(int n) {
    musicVolume = FactorOf(n);
    musicMute = 1;
    ApplyVolumes(AudioType::music);
}

void GlobalAudio::UpdateSoundsVolumeTo(int n) {
    soundsVolume = FactorOf(n);
    soundsMute = 1;
    ApplyVolumes(AudioType::sound);
}

void GlobalAudio::MuteMusic() {
    musicMute = 0;
    ApplyVolumes(AudioType::music);
}

void GlobalAudio::MuteSounds() {
    soundsMute = 0;
    ApplyVolumes(AudioType::sound);
}

}  // namespace zomilo
