/*
 * Runs the game on simulated devices and a clock that moves by frames. Waiting, pressing and
 * random play all come down to Step, while touches and held buttons merely set the state of Input
 * and need a later Step to have an effect. Enter builds on this: it pins the level, arranges the
 * skins, asks for the scene and steps until the curtain is open. Pictures are drawn on demand by a
 * studio that is built at the first request.
 */
#include "playtest/session.h"

#include "core/global_control.h"
#include "platform/desktop_host.h"
#include "runs/difficulty_gauge_controller.h"
#include "runs/heart_controller.h"
#include "shell/global_audio.h"
#include "shell/scene_change_controller.h"

namespace zomilo {
namespace {

// Seconds.
constexpr float kMenuInputDelay = 0.5f;
// Frames for which random play keeps to one choice.
constexpr int kShortestStretch = 3;
constexpr int kLongestStretch = 30;

// Indexed by the value of Button, so the table must keep the order of that enum.
Control ControlOf(Button button) {
    constexpr Control kControls[] = {Control::leftArrow, Control::rightArrow, Control::enter,
                                     Control::backspace, Control::escape,     Control::padStart};
    return kControls[int(button)];
}

VirtualDisplay DisplayOfSize(glm::ivec2 size) {
    VirtualDisplay display;
    display.size = size;
    // A desktop build's first start takes the whole monitor, and must still have the size that was asked for.
    display.monitor = {size.x, size.y};
    return display;
}

}  // namespace

// Undoes what marbles and hits have done to the level before anything that reads it is updated.
class Session::LevelPin final : public Component {
  public:
    int level = 0;

    void EarlyUpdate() override {
        globalControl->gameLevel.SetLevel(level);
        if (difficultyGaugeController) difficultyGaugeController->ResetLevel();
    }
};

// The game takes references or paths from the members before it, so it must stay declared after
// the folders, files and display. The seed is altered for random_, so that random play does not
// start its generator from the game's own seed.
Session::Session(Options options)
    : dataFolder_(options.data.empty() ? throwaway_.Path() / "data" : options.data),
      display_(DisplayOfSize(options.screen)),
      random_(options.game.seed ^ 0x5eed),
      game_({.files = options.files ? *options.files : files_,
             .dataFolder = dataFolder_,
             .dataFolderIsFallback = options.dataIsFallback,
             .installFolder = throwaway_.Path() / "game",
             .bootClock = [slept = slept_] { return BootTime() + std::chrono::nanoseconds(slept->load()); }},
            display_, options.game) {}

void Session::Sleep(float seconds) {
    *slept_ += std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<float>(seconds)).count();
}

void Session::Step(int frames) {
    for (int i = 0; i < frames; ++i) game_.Step();
}

// The condition is tested before the first frame and again after the last: two frames give three
// tests, and zero seconds test it once without running the game.
bool Session::WaitFor(const std::function<bool()>& condition, float seconds) {
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

bool Session::Until(std::string_view scene, float seconds) {
    return WaitFor(
        [scene] {
            return sceneChangeController && sceneChangeController->currentScene == scene &&
                   !sceneChangeController->transitioning;
        },
        seconds);
}

bool Session::Boot() {
    if (!Until("MMU")) return false;
    Wait(kMenuInputDelay);
    return true;
}

// The component is spawned once and then reused. Calling EarlyUpdate by hand applies the level at
// once instead of at the next frame.
void Session::PinLevel(int level) {
    if (!pin_) pin_ = &World::Get().Persistent().Spawn({.name = "LevelPin"}).Add<LevelPin>();
    pin_->level = level;
    pin_->EarlyUpdate();
}

bool Session::Enter(const std::string& code, int level, std::optional<int> skin) {
    // "NOT" has no entry in PerMinigame. It is let in by name below, and a skin given for it is
    // ignored.
    const bool skinned = PerMinigame<int>::contains(code);
    if ((!skinned && code != "NOT") || !Scenes::Get().Catalogue().contains(code)) return false;
    // A pin means that PinLevel or Enter has been called before, so the main menu is not waited
    // for again.
    if (!pin_ && !Until("MMU")) return false;

    globalControl->mode = Mode::normal;
    globalControl->gameLevel.IgnoreXp(false);
    PinLevel(level);
    globalAudio->ClearMusic();
    heartController->CancelAnimation();

    // Kept to be put back after the change of scene, whether or not it arrived, so that the
    // restriction to one skin does not stay in the profile.
    const PerMinigame<SkinFlags> enabledSkins = globalControl->enabledSkins;
    if (skin && skinned) {
        // As if it had just been won and were the only one allowed.
        globalControl->lastUnlockedSkins[code] = *skin == kNoSkin ? -1 : *skin;
        // With skin 3, flag 3 alone is set.
        for (int i = 0; i < kSkinCount; ++i) globalControl->enabledSkins[code][size_t(i)] = i == *skin;
    }
    sceneChangeController->LoadAndChangeScene(code, CurtainType::title, 0);
    const bool arrived = Until(code);
    globalControl->enabledSkins = enabledSkins;
    return arrived;
}

void Session::Hold(Button button, bool held) { Input::Get().Set(ControlOf(button), held); }

// The frames between the calls matter: set and cleared without a step, the button would never be
// seen down.
void Session::Press(Button button) {
    Hold(button);
    Step(2);
    Release(button);
    Step(2);
}

void Session::TouchAt(Vec2 pixel) { Input::Get().PutFinger(0, FromTopLeft(pixel)); }

void Session::LiftAt(Vec2 pixel) { Input::Get().LiftFinger(0, FromTopLeft(pixel)); }

void Session::Tap(Vec2 pixel) {
    TouchAt(pixel);
    Step(2);
    LiftAt(pixel);
    Step(2);
}

void Session::PlayRandomly(float seconds) {
    for (int left = FramesIn(seconds); left > 0;) {
        // Of eight: three left, three right, one both and one neither.
        const int choice = random_.Int(0, 8);
        Hold(Button::left, choice <= 3);
        Hold(Button::right, choice >= 3 && choice <= 6);
        // The upper bound of Int is exclusive, so a stretch is 3 to 30 frames, cut to what is
        // left.
        const int stretch = std::min(left, random_.Int(kShortestStretch, kLongestStretch + 1));
        // The last frame of a stretch runs with both buttons up, so the next choice is a fresh
        // press. A stretch of 10 is 9 frames held and 1 released; a stretch of 1 has no held
        // frame.
        Step(stretch - 1);
        Release(Button::left);
        Release(Button::right);
        Step();
        left -= stretch;
    }
}

Renderer& Session::GetRenderer() {
    if (!studio_) studio_ = std::make_unique<Studio>();
    return studio_->renderer;
}

// The result refers to the studio's canvas and must not be used after ForgetPictures.
const Image& Session::Draw() {
    GetRenderer().Capture();
    GetRenderer().Draw();
    return studio_->canvas.Frame();
}

Image Session::DrawField() {
    const Image& frame = Draw();
    const int side = std::min(frame.width, frame.height);
    Image field(side, side);
    // The square is centred across the width and starts at row 0. A frame of 960 by 540 gives
    // columns 210 to 749; one of 540 by 960 gives its first 540 rows.
    for (int y = 0; y < side; ++y) std::copy_n(frame.Row(y) + (frame.width - side) / 2, side, field.Row(y));
    return field;
}

}  // namespace zomilo
