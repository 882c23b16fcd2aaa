/*
 * Opens the default sound device and has SDL fetch samples from the mixer through a callback,
 * while the game hands over its voices in Update.
 */
#include "platform/sdl_speakers.h"

#include <SDL.h>

namespace zomilo {
namespace {

// About 12 ms.
constexpr int kBufferSamples = 512;

void Fill(void* mixer, Uint8* bytes, int size) {
    // SDL counts the buffer in bytes and the mixer in floats: 512 stereo samples are 4096 bytes,
    // or 1024 floats.
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(bytes), size_t(size) / sizeof(float)});
}

}  // namespace

SdlSpeakers::SdlSpeakers() {
    const SDL_AudioSpec format{
        .freq = Mixer::kFrequency,
        .format = AUDIO_F32SYS,
        .channels = 2,
        .samples = kBufferSamples,
        .callback = Fill,
        .userdata = &mixer_,
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device_ == 0) {
        Log("No sound device, so the game is silent: {}", SDL_GetError());
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

SdlSpeakers::~SdlSpeakers() {
    // Closing the device ends the callbacks, which use mixer_, before that member is destroyed.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSpeakers::Update(std::span<const Voice> voices) {
    if (device_ != 0) mixer_.Update(voices);
}

}  // namespace zomilo
