#include "engine/runtime.h"
#include "shell/logo.h"
#include "shell/main_menu.h"
#include "shell/menu_backdrop.h"

namespace zomilo {
namespace {

const Sheet kArt{"shell/menu"};

constexpr Color kSky = Color::Hex(0x1e9be8);
constexpr Vec2 kLogoPosition{0, 2.35f};
constexpr Vec2 kWheelPosition{0, -0.75f};
constexpr Vec2 kSignPosition{3.05f, -3.45f};

constexpr int kHillsOrder = -50;
constexpr int kParadeOrder = -40;
constexpr int kSignOrder = -30;

// Marbles hop along the floor from left to right, out of sight at both ends of their round.
constexpr float kFloorY = -3.44f;
constexpr float kParadeReach = 4.6f;
constexpr float kParadeTime = 11;

struct Hopper {
    const char* symbol;
    // The part of its round that it has behind it at the start.
    float lead;
    int hops;
    float height;
};

constexpr Hopper kParade[] = {
    {"marble-red", 0.33f, 19, 0.42f},
    {"marble-green", 0.23f, 23, 0.3f},
    {"marble-pink", 0.14f, 21, 0.36f},
    {"marble-blue", 0.72f, 17, 0.44f},
};

void SpawnHopper(Object& scene, const Hopper& hopper) {
    Object& marble =
        SpawnSprite(scene, {.sprite = kArt[hopper.symbol], .order = kParadeOrder, .shadow = DropShadow{}}).object();
    const Track hop = [&marble, &hopper](float time) {
        const float round = glm::fract(time / kParadeTime + hopper.lead);
        const float phase = glm::fract(round * float(hopper.hops));
        const float lift = 4 * phase * (1 - phase);
        const float squash = 0.2f * Clamp01(1 - 3 * lift);
        marble.SetLocalPosition({Lerp(-kParadeReach, kParadeReach, round), kFloorY + hopper.height * lift});
        marble.SetScale({1 + squash, 1 - squash});
    };
    AddClip(marble, {.length = kParadeTime, .loop = true, .tracks = {hop}});
}

Object& SpawnSign(Object& scene, std::string_view symbol) {
    return SpawnSprite(scene, {.sprite = kArt[symbol], .order = kSignOrder}, kSignPosition).object();
}

}  // namespace

void BuildMainMenu(Object& scene) {
    AddMenuBackdrop(scene, kSky);
    SpawnRays(scene, kWheelPosition);
    SpawnSprite(scene, {.sprite = kArt["hills"], .order = kHillsOrder}, {0, -kFieldSize / 2});
    for (const Hopper& hopper : kParade) SpawnHopper(scene, hopper);
    SpawnLogo(scene, kLogoPosition);

    Object& exitSign = SpawnSign(scene, "exit-sign");
    Object& rotationSign = SpawnSign(scene, "rotation-sign");
    scene.Add<MMUController>(exitSign, rotationSign);
    scene.Add<MMUWheelController>(SpawnWheel(scene, kWheelPosition));
}

}  // namespace zomilo
