#include "shell/menu_backdrop.h"

#include "engine/runtime.h"

namespace zomilo {
namespace {

const Sheet kArt{"shell/menu"};

// Tiles a second, on both axes.
constexpr float kDriftSpeed = 0.25f;
// Seconds.
constexpr float kRaysTurnTime = 30;

}  // namespace

void MenuBGPatternController::Update() { rend.offset = glm::fract(rend.offset + kDriftSpeed * Time::Delta()); }

Stage AddMenuBackdrop(Object& scene, Color background) {
    Object& pattern = scene.Spawn({.name = "Pattern"});
    pattern.Add<MenuBGPatternController>(pattern.Add<TiledSprite>(
        {.sprite = kArt["pattern"], .size = {kFieldSize, kFieldSize}, .order = kMenuPatternOrder}));
    return AddStage(scene, background);
}

SpriteRenderer& SpawnRays(Object& parent, Vec2 position, int order) {
    SpriteRenderer& rays = SpawnSprite(parent, {.sprite = kArt["rays"], .order = order}, position);
    const Track turn = track::Rotation(rays.object(), {{0, 0}, {kRaysTurnTime, -360}});
    rays.object().Add<Animator>(
        {.states = {{.length = kRaysTurnTime, .loop = true, .tracks = {turn}}}, .unscaled = true});
    return rays;
}

}  // namespace zomilo
