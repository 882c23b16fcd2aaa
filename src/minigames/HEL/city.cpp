/*
 * Drifts the background scenery to the left at a fraction of the difficulty's speed and brings it
 * back on the right at a new random height. Towers are only described here, as settings for the
 * shared Wanderer, while clouds move themselves each frame.
 */
#include "minigames/HEL/city.h"

namespace zomilo {
namespace {

constexpr float kExit = -5.5f;

constexpr float kBuildingPace = 0.75f;
constexpr Range kBuildingEntry{5.5f, 7};
constexpr Range kBuildingY{-7, -4};

constexpr float kCloudPace = 0.5f;
constexpr float kCloudEntry = 6;
constexpr Range kSky{-4, 4};

}  // namespace

HEL_BuildingController::Def HEL_Building(const HEL_Difficulty& difficulty, Range r) {
    // Captures the range by value, because the callbacks outlive this call.
    const auto standOn = [](Range x) {
        return [x](Object& building) { building.SetPosition({Random(x), Random(kBuildingY)}); };
    };
    return {
        .velocity = Along({-kBuildingPace, 0}, difficulty.speed),
        .bounds = {.left = kExit},
        .comeBack = standOn(kBuildingEntry),
        .begin = standOn(r),
    };
}

void HEL_CloudController::Start() {
    object().SetPosition({Random(kSky), Random(kSky)});
    // Kept for every later pass: at speed 2 a cloud makes 0.75 to 1.25 units a second.
    velMultiplier = Random(0.75f, 1.25f);
}

void HEL_CloudController::Update() {
    object().Move({-kCloudPace * difficulty_.speed * velMultiplier * Time::Delta(), 0});
    if (object().X() < kExit) object().SetPosition({kCloudEntry, Random(kSky)});
}

}  // namespace zomilo
