/*
 * Runs the frame of a minigame's player around the Play that a derived class supplies. Start
 * dresses the skin layers and then calls Begin; Update shakes the camera, stops there if paused,
 * and otherwise calls Play, from which Steer can read the buttons. TakeHit marks the hit and
 * leaves the restoring to the scene's Reset component. `bothButtons` and the cooldown carry
 * blocked steering from one frame to the next.
 */
#include "minigames/common/player_controller.h"

#include "core/global_control.h"
#include "minigames/common/effects.h"
#include "minigames/common/skin_layer.h"
#include "runs/heart_controller.h"
#include "runs/minigame_art.h"
#include "runs/minigames_controller.h"
#include "shell/global_audio.h"
#include "shell/global_input.h"
#include "shell/pause_controller.h"

namespace zomilo {
namespace {

// A flush of red that leaves the face readable. Gold flushes orange, and the plain look pales.
constexpr Color kFlush = Color::Hex(0xff9a9a);
// In the order of the skin numbers, with the plain look last, because HitColor uses `skin`
// directly as the index.
constexpr std::array<Color, kSkinCount + 1> hitColors = {
    kFlush, kFlush, kFlush, kFlush, kFlush, kFlush, kFlush, kFlush, Color::Hex(0xffb080), Color::Hex(0xffb4b4),
};

int ChooseSkin(std::string_view code) {
    if (!PerMinigame<int>::contains(code)) return kNoSkin;
    // A skin that has just been won is shown once, on the next visit.
    int& justWon = globalControl->lastUnlockedSkins[code];
    // With 3 stored and enabled, this returns 3 and leaves -1, so the next visit draws at random.
    // If 3 is disabled it stays stored, and is shown on the first visit after it is enabled.
    if (justWon != -1 && globalControl->enabledSkins[code][size_t(justWon)]) return std::exchange(justWon, -1);
    const std::vector<int> skins = globalControl->GetUnlockedAndEnabledSkins(code);
    return skins.empty() ? kNoSkin : RandomOf(skins);
}

void GatherLayers(const Object& object, std::vector<SkinLayer*>& layers) {
    if (auto* layer = object.Find<SkinLayer>()) layers.push_back(layer);
    for (const auto& child : object.Children()) GatherLayers(*child, layers);
}

bool FreshPress() { return globalInput->leftDown || globalInput->rightDown; }

}  // namespace

int HeldDirection() { return int(globalInput->right) - int(globalInput->left); }

void PlayerController::Awake() { playerController = this; }

void PlayerController::Start() {
    ChangeSkin();
    Begin();
}

void PlayerController::ChangeSkin() {
    skin = ChooseSkin(game_.code);
    std::vector<SkinLayer*> layers;
    GatherLayers(game_.scene, layers);
    for (SkinLayer* layer : layers) layer->Wear(SkinSheet());
    if (skin != kGoldenSkin || layers.empty()) return;

    // The largest layer sparkles, but not one that is masked or only shows at a hit.
    const auto area = [](const SkinLayer* layer) {
        // An area of 0 lets any layer with a picture that may glint win over this one.
        return layer->MayGlint() ? layer->sr.sprite.Size().x * layer->sr.sprite.Size().y : 0;
    };
    AddGlints((*std::ranges::max_element(layers, {}, area))->sr);
}

Sheet PlayerController::SkinSheet() const {
    const Sheet sheet = MinigameSheet(game_.code);
    return skin == kNoSkin ? sheet : sheet.Skin(skin);
}

void PlayerController::Update() {
    // Comes before the pause check so that a pause puts the camera back in the middle. The
    // remaining time is kept, and the shake goes on afterwards.
    if (screenShakeRemainingTime > 0) ShakeScreen();
    if (pauseController->paused) return;
    Play();
    if (doubleMoveSoundCooldown > 0) doubleMoveSoundCooldown -= Time::Delta();
}

void PlayerController::ShakeScreen() {
    const bool paused = pauseController->paused;
    if (!paused) screenShakeRemainingTime -= Time::Delta();
    // The frame in which the time runs out must still get here: it is the one that recentres the
    // camera, as Update makes no further call.
    const bool shaking = !paused && screenShakeRemainingTime > 0;
    game_.camera.object().SetPosition(shaking ? Vec2{Random(traits_.shake.x), Random(traits_.shake.y)} : Vec2{});
}

bool PlayerController::SteeringBlocked() const {
    return !globalInput->gameInputActive || (globalInput->left && globalInput->right) || hit;
}

PlayerController::Steering PlayerController::Steer(bool allowed) {
    // TakeFreshPress clears `bothButtons`, so it may run only when steering counts; the order of
    // the tests sees to that.
    if (allowed && !SteeringBlocked()) return {.direction = HeldDirection(), .fresh = TakeFreshPress()};
    bothButtons = true;
    // Only the players that have the cooldown sound a press that does not steer.
    const bool sounds = traits_.doubleMoveSoundCooldown > 0 && FreshPress();
    if (sounds) doubleMoveSoundCooldown = traits_.doubleMoveSoundCooldown;
    return {.blocked = true, .fresh = sounds};
}

bool PlayerController::TakeFreshPress() {
    // Suppose both buttons are held, which blocks steering, and left is let go. Nothing was
    // pressed, but the direction is now 1 and `bothButtons` is set, so the move counts as fresh,
    // unless the cooldown still runs. The flag is cleared either way, so the next frame is not
    // fresh again.
    if (!FreshPress() && !(bothButtons && HeldDirection() != 0)) return false;
    bothButtons = false;
    return FreshPress() || doubleMoveSoundCooldown <= 0;
}

bool PlayerController::TakeHit(const std::function<void()>& feedback) {
    if (hit || Transitioning()) return false;
    // Set before anything else, so a second hit reported from within the feedback is turned away.
    hit = true;
    if (traits_.heart == Heart::beforeReport) CountHit();
    // False when it has ended a survival run: the scene then stays as it is until it is replaced.
    if (minigamesController->Hit()) game_.reset.reset = true;
    if (traits_.heart == Heart::beforeFeedback) CountHit();
    feedback();
    if (traits_.heart == Heart::afterFeedback) CountHit();
    globalControl->ReduceXp();
    return true;
}

void PlayerController::CountHit() {
    // Only the first hit of a visit costs the survived minigame and the heart: after three hits
    // `hits` is 3, but the count has dropped by 1.
    if (hits == 0) {
        --minigamesController->survivedMinigames;
        heartController->ShowBreak();
    }
    ++hits;
}

Color PlayerController::HitColor() const { return hitColors[size_t(skin)]; }

void PlayerController::PlayMoveSound() {
    if (!Transitioning()) audioSource = traits_.movementSound.Play(Position().x);
}

void PlayerController::PlayHitSound() { audioSource = traits_.hitSound.Play(Position().x); }

void PlayerController::PanAudio() { audioSource.Pan(Position().x); }

void PlayerController::PanAudioThroughService() {
    if (AudioSource* source = audioSource.Source()) globalAudio->UpdatePan(source, Position().x * kPanPerUnit);
}

}  // namespace zomilo
