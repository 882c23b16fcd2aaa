#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"

namespace zomilo {

// The sources that are playing the sound of that name.
inline std::vector<Voice> Playing(std::string_view sound) {
    std::vector<Voice> voices = Audio::Get().Voices();
    std::erase_if(voices, [sound](const Voice& voice) {
        return voice.state != Voice::State::playing || voice.sound.Name() != sound;
    });
    return voices;
}

}  // namespace zomilo
