/*
 * Shows the state of the machine in three sets of lights. The golden light is switched by its
 * callers and keeps its state in globalControl as well, from which Start restores it. The queue
 * lamps work as a stack that is filled and emptied one at a time. The chase lights are not told
 * anything: in each Update they read the game's state and take their speed and colour from it.
 */
#include "prize/lights.h"

#include "core/global_control.h"
#include "prize/look.h"
#include "prize/slots.h"
#include "prize/visit.h"
#include "shell/global_audio.h"

namespace zomilo {
namespace {

using namespace prize;

const Sound lightOnSound = MachineSound("light-on");

struct Mood {
    // Bulbs a second.
    float speed;
    Color color;
};

// Every third bulb is lit.
constexpr float kChasePeriod = 3;

// The first match wins, so a jackpot outranks the rest and suspense outranks plain rolling. Both
// controllers are read without a test, so they have to be set before the first Update.
Mood CurrentMood() {
    if (PCK_controller->managingJackpot) return {14, kWhite};
    if (PCK_slotsController->InSuspense()) return {20, Color::Hex(0xff8fc0)};
    if (PCK_slotsController->rolling) return {14, Color::Hex(0x8ff3ff)};
    if (globalControl->slotsProgress == 1) return {8, Color::Hex(0xc4ff8f)};
    return {3, kPaleGold};
}

Animator& MakeGoldenLight(Object& parent) {
    Object& light = AddPart(parent, kCabinetArt["golden-light"], kMarquee);
    return light.Add<Animator>({
        .states = {{.name = "lightOff", .tracks = {track::Opacity(light, {{0, 0}})}},
                   {.name = "lightOn",
                    .length = 0.8f,
                    .loop = true,
                    .tracks = {track::Opacity(light, {{0, 1}}), track::Size(light, Throb(0, 1.15f, 0.8f)),
                               track::Rotation(light, {{0, 0}, {0.8f, -90}})}}},
    });
}

// The clip ends at opacity 0, so the ripple needs no way back to "idle".
Animator& MakeGoldenRipple(Object& parent) {
    Object& ripple = SpawnSprite(parent, {.sprite = kCabinetArt["ripple"], .color = kGold, .order = kEffects}).object();
    return ripple.Add<Animator>({
        .states = {{.name = "idle", .tracks = {track::Opacity(ripple, {{0, 0}})}},
                   {.name = "lightOnEffect",
                    .length = 0.5f,
                    .tracks = {track::Opacity(ripple, {{0.2f, 1}, {0.5f, 0}}),
                               track::Size(ripple, {{0, 0.5f}, {0.5f, 2, Ease::out}})}}},
    });
}

}  // namespace

PCK_GoldenIndicatorController::PCK_GoldenIndicatorController()
    : goldenLight(MakeGoldenLight(object())),
      goldenLightOnEffect(MakeGoldenRipple(object())),
      goldenBlocker(AddPart(object(), kCabinetArt["golden-blocker"], kMarquee)) {}

void PCK_GoldenIndicatorController::Awake() { PCK_goldenIndicatorController = this; }

// Restores the light without ripple or sound. Until the game has golden marbles, the blocker stays
// and the saved state is not read.
void PCK_GoldenIndicatorController::Start() {
    if (!globalControl->golden) return;
    goldenBlocker.SetActive(false);
    lightIsOn = globalControl->goldenIndicator;
    if (lightIsOn) goldenLight.Play("lightOn");
}

void PCK_GoldenIndicatorController::LightOn() {
    // Playing the loop again would restart it, so a light that is already on is left alone; the
    // ripple and the sound answer each call.
    if (!std::exchange(lightIsOn, true)) goldenLight.Play("lightOn");
    goldenLightOnEffect.Play("lightOnEffect");
    globalAudio->Play(lightOnSound, 0.3f, 1, 0);
    globalControl->goldenIndicator = true;
}

void PCK_GoldenIndicatorController::LightOff() {
    goldenLight.Play("lightOff");
    lightIsOn = false;
    globalControl->goldenIndicator = false;
}

PCK_QueueLightsController::PCK_QueueLightsController() {
    // In the order in which the reels stop.
    constexpr float kPlaces[] = {-0.5f, 0.5f, 0};
    for (size_t i = 0; i < queueLights.size(); ++i) {
        queueLights[i] = &AddPart(object(), kCabinetArt["bulb-lit"], kMarquee, {kPlaces[i], 0});
        queueLights[i]->SetActive(false);
    }
}

void PCK_QueueLightsController::Awake() { PCK_queueLightsController = this; }

// lit_ is both the number of lit lamps and the index of the next one. With all three lit, a
// further call does nothing.
void PCK_QueueLightsController::AddQueueLight() {
    if (lit_ < queueLights.size()) queueLights[lit_++]->SetActive(true);
}

void PCK_QueueLightsController::RemoveQueueLight() {
    if (lit_ > 0) queueLights[--lit_]->SetActive(false);
}

PCK_ChaseLights::PCK_ChaseLights(std::span<const Vec2> places, int order) {
    for (Vec2 place : places) {
        // Update relies on this pairing: glows 2n and 2n + 1 belong to place n.
        for (float side : {-1.0f, 1.0f}) {
            const Vec2 at{place.x * side, place.y};
            SpawnSprite(object(), {.sprite = kCabinetArt["bulb"], .order = order}, at);
            glows_.push_back(&SpawnSprite(object(), {.sprite = kCabinetArt["bulb-lit"], .order = order}, at));
        }
    }
}

void PCK_ChaseLights::Update() {
    const Mood mood = CurrentMood();
    // The phase is added up step by step, so a change of speed does not make the light jump.
    phase_ = std::fmod(phase_ + mood.speed * Time::Delta(), kChasePeriod);
    for (size_t i = 0; i < glows_.size(); ++i) {
        // A bulb lights at once and dies away as the light moves on.
        const float age = std::fmod(phase_ + float(i / 2), kChasePeriod);
        // At phase 0.5 the places 0, 1 and 2 have the ages 0.5, 1.5 and 2.5, and so the alphas
        // 255, 127 and 0. As the phase grows, place 2 is the next to light, so the light runs
        // inwards.
        glows_[i]->color = mood.color.WithAlpha(uint8_t(255 * Clamp01(2 - age)));
    }
}

}  // namespace zomilo
