/*
 * Assembles the menu scene: backdrop, rays, floor, parade and logo first, then the lights, the two
 * signs and the wheel, with the components that control them.
 */
#include "engine/runtime.h"
#include "runs/difficulty_lights_controller.h"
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
constexpr Vec2 kLightsPosition{-2.85f, -3.72f};

// In front of the parade.
constexpr int kSignOrder = kMenuFloorOrder + 2;

Object& SpawnSign(Object& scene, std::string_view symbol) {
    return SpawnSprite(scene, {.sprite = kArt[symbol], .order = kSignOrder}, kSignPosition).object();
}

}  // namespace

void BuildMainMenu(Object& scene) {
    AddMenuBackdrop(scene, kSky);
    SpawnRays(scene, kWheelPosition);
    SpawnMenuFloor(scene);
    SpawnParade(scene);
    SpawnLogo(scene, kLogoPosition);
    scene.Spawn({.name = "Lights", .position = kLightsPosition}).Add<DifficultyLightsController>(kSignOrder);

    // Both signs stand in the same place; MMUController::Start leaves just one of them active.
    Object& exitSign = SpawnSign(scene, "exit-sign");
    Object& rotationSign = SpawnSign(scene, "rotation-sign");
    scene.Add<MMUController>(exitSign, rotationSign);
    // The wheel has to exist first, as the controller keeps a reference to it.
    scene.Add<MMUWheelController>(SpawnWheel(scene, kWheelPosition));
}

}  // namespace zomilo
