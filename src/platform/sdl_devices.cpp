#include "platform/sdl_devices.h"

#include <csignal>
#include <optional>

namespace zomilo {
namespace {

// The game takes a stick or trigger as pushed only at exactly 1, which a worn one, or one pushed a little aslant,
// never reaches.
constexpr float kFullDeflection = 0.8f;
constexpr float kDeadZone = 0.15f;

// SDL makes an interrupt or a termination a quit event; a hang-up, when the terminal that started the game closes or
// a remote login drops, must be one too, and so must the terminal's other quit key (Ctrl+\), which would otherwise end
// the game at once, without its close.
volatile std::sig_atomic_t hungUp = 0;

void HangUp(int) { hungUp = 1; }

// By their place on the keyboard, so that the letter keys for left and right are the same under every layout.
std::optional<Control> KeyAt(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return KeyFor(char('a' + code - SDL_SCANCODE_A));
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return KeyFor(char('1' + code - SDL_SCANCODE_1));
    switch (code) {
        case SDL_SCANCODE_0: return KeyFor('0');
        case SDL_SCANCODE_LEFT: return Control::leftArrow;
        case SDL_SCANCODE_RIGHT: return Control::rightArrow;
        case SDL_SCANCODE_LSHIFT: return Control::leftShift;
        case SDL_SCANCODE_RSHIFT: return Control::rightShift;
        case SDL_SCANCODE_LALT: return Control::leftAlt;
        case SDL_SCANCODE_SPACE: return Control::space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Control::enter;
        case SDL_SCANCODE_BACKSPACE: return Control::backspace;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Control::escape;
        default: return std::nullopt;
    }
}

std::vector<std::pair<Control, float>> Read(SDL_GameController* pad) {
    const auto button = [pad](SDL_GameControllerButton which) {
        return float(SDL_GameControllerGetButton(pad, which));
    };
    const auto axis = [pad](SDL_GameControllerAxis which) {
        const float value = float(SDL_GameControllerGetAxis(pad, which)) / SDL_JOYSTICK_AXIS_MAX;
        return std::abs(value) < kDeadZone ? 0 : std::clamp(value / kFullDeflection, -1.0f, 1.0f);
    };
    return {
        {Control::padStick1X, axis(SDL_CONTROLLER_AXIS_LEFTX)},
        {Control::padStick1Y, -axis(SDL_CONTROLLER_AXIS_LEFTY)},
        {Control::padStick2X, axis(SDL_CONTROLLER_AXIS_RIGHTX)},
        {Control::padStick2Y, -axis(SDL_CONTROLLER_AXIS_RIGHTY)},
        {Control::padDpadX, button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) - button(SDL_CONTROLLER_BUTTON_DPAD_LEFT)},
        {Control::padDpadY, button(SDL_CONTROLLER_BUTTON_DPAD_UP) - button(SDL_CONTROLLER_BUTTON_DPAD_DOWN)},
        {Control::padLeftTrigger, axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT)},
        {Control::padRightTrigger, axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT)},
        {Control::padLeftBumper, button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER)},
        {Control::padRightBumper, button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER)},
        {Control::padAccept, button(SDL_CONTROLLER_BUTTON_A)},
        {Control::padCancel, button(SDL_CONTROLLER_BUTTON_B)},
        {Control::padBack, button(SDL_CONTROLLER_BUTTON_BACK)},
        {Control::padStart, button(SDL_CONTROLLER_BUTTON_START)},
    };
}

}  // namespace

SdlDevices::SdlDevices(Engine& engine, const SdlWindow& window) : engine_(engine), window_(window) {
    // The game tells a touch from the mouse itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_StopTextInput();
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log("No gamepads: {}", SDL_GetError());
    struct sigaction hangUp {};
    hangUp.sa_handler = HangUp;
    hangUp.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &hangUp, &hangUpBefore_);
    sigaction(SIGQUIT, &hangUp, &quitKeyBefore_);
}

SdlDevices::~SdlDevices() {
    sigaction(SIGHUP, &hangUpBefore_, nullptr);
    sigaction(SIGQUIT, &quitKeyBefore_, nullptr);
    for (SDL_GameController* pad : gamepads_) SDL_GameControllerClose(pad);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlDevices::Poll() {
    if (hungUp) {
        hungUp = 0;
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    }
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    ReadGamepads();
}

void SdlDevices::Handle(const SDL_Event& event) {
    Input& input = Input::Get();
    switch (event.type) {
        case SDL_QUIT: return Application::Get().Quit();
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine_.SetFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine_.SetFocus(false);
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = KeyAt(event.key.keysym.scancode)) input.Set(*key, event.type == SDL_KEYDOWN);
            return;
        case SDL_MOUSEMOTION: return MoveMouse(event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            MoveMouse(event.button.x, event.button.y);
            if (event.button.button == SDL_BUTTON_LEFT)
                input.Set(Control::mouseLeft, event.type == SDL_MOUSEBUTTONDOWN);
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event.tfinger);
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) gamepads_.push_back(pad);
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(event.cdevice.which)) {
                if (std::erase(gamepads_, pad) > 0) SDL_GameControllerClose(pad);
            }
            return;
        default: return;
    }
}

void SdlDevices::MoveMouse(int x, int y) {
    Input::Get().MoveMouse(window_.ToPixels(Vec2{x, y} / window_.SizeInPoints()));
}

void SdlDevices::HandleFinger(const SDL_TouchFingerEvent& event) {
    // A laptop's touchpad reports fingers too, but they are not on the screen.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;
    const Vec2 position = window_.ToPixels({event.x, event.y});
    if (event.type == SDL_FINGERUP) {
        Input::Get().LiftFinger(event.fingerId, position);
    } else {
        Input::Get().PutFinger(event.fingerId, position);
    }
}

void SdlDevices::ReadGamepads() {
    // Starting from rest lets go of whatever an unplugged gamepad was holding.
    std::map<Control, float> values = padValues_;
    for (auto& [control, value] : values) value = 0;
    for (SDL_GameController* pad : gamepads_) {
        for (const auto& [control, value] : Read(pad)) {
            if (std::abs(value) > std::abs(values[control])) values[control] = value;
        }
    }
    for (const auto& [control, value] : values) {
        if (std::exchange(padValues_[control], value) != value) Input::Get().Set(control, value);
    }
}

}  // namespace zomilo
