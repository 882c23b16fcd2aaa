#pragma once

#include <SDL.h>
#include <signal.h>

#include <map>
#include <vector>

#include "engine/engine.h"
#include "platform/sdl_window.h"

namespace zomilo {

// Carries keys, mouse, touches, gamepads and the window's focus from SDL to the engine, and a hang-up or the terminal's
// quit key as a close.
class SdlDevices {
  public:
    SdlDevices(Engine& engine, const SdlWindow& window);
    SdlDevices(const SdlDevices&) = delete;
    ~SdlDevices();

    // Takes every event that is waiting.
    void Poll();

  private:
    void Handle(const SDL_Event& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void MoveMouse(int x, int y);
    void ReadGamepads();

    Engine& engine_;
    const SdlWindow& window_;
    std::vector<SDL_GameController*> gamepads_;
    // As last told to the engine.
    std::map<Control, float> padValues_;
    struct sigaction hangUpBefore_ {};
    struct sigaction quitKeyBefore_ {};
};

}  // namespace zomilo
