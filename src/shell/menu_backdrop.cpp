/*
 * Spawns the moving scenery of a menu: a drifting pattern, turning rays, and marbles that hop
 * along a floor. The motions repeat without a visible jump, because each ends its round in a state
 * that matches its start or lies out of sight.
 */
#include "shell/menu_backdrop.h"

#include "engine/runtime.h"

namespace zomilo {
namespace {

const Sheet kArt{"shell/menu"};

// Tiles a second, on both axes.
constexpr float kDriftSpeed = 0.25f;
// Seconds.
constexpr float kRaysTurnTime = 30;

// Marbles hop along the floor from left to right, out of sight at both ends of their round.
constexpr int kParadeOrder = kMenuFloorOrder + 1;
constexpr float kFloorY = -3.44f;
constexpr float kParadeReach = 4.6f;
constexpr float kParadeTime = 11;

struct Hopper {
    const char* symbol;
    // The part of its round that it has behind it at the start.
    float lead;
    // Must be whole, so that the marble is on the floor at both ends of its round, where x jumps
    // back.
    int hops;
    float height;
};

constexpr Hopper kParade[] = {
    {"marble-red", 0.33f, 19, 0.42f},
    {"marble-green", 0.23f, 23, 0.3f},
    {"marble-pink", 0.14f, 21, 0.36f},
    {"marble-blue", 0.72f, 17, 0.44f},
};

void SpawnHopper(Object& parent, const Hopper& hopper) {
    Object& marble =
        SpawnSprite(parent, {.sprite = kArt[hopper.symbol], .order = kParadeOrder, .shadow = DropShadow{}}).object();
    // Captures by reference, so the entry must outlive the clip, as those of kParade do. At time 0
    // "marble-blue" has a round of 0.72 and an x of 2.02; 0.72 * 17 = 12.24 leaves a phase of
    // 0.24, which gives a lift of 0.73 and a y of -3.12.
    const Track hop = [&marble, &hopper](float time) {
        const float round = glm::fract(time / kParadeTime + hopper.lead);
        const float phase = glm::fract(round * float(hopper.hops));
        const float lift = 4 * phase * (1 - phase);
        // The full 0.2 on the floor, and nothing from a third of the hop's height upwards.
        const float squash = 0.2f * Clamp01(1 - 3 * lift);
        marble.SetLocalPosition({Lerp(-kParadeReach, kParadeReach, round), kFloorY + hopper.height * lift});
        marble.SetScale({1 + squash, 1 - squash});
    };
    AddClip(marble, {.length = kParadeTime, .loop = true, .tracks = {hop}});
}

}  // namespace

// A whole tile makes no difference to a repeating pattern, so dropping it keeps the offset from
// growing without end.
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
    // Unscaled time keeps the rays turning while game time stands still.
    rays.object().Add<Animator>(
        {.states = {{.length = kRaysTurnTime, .loop = true, .tracks = {turn}}}, .unscaled = true});
    return rays;
}

void SpawnMenuFloor(Object& parent) {
    SpawnSprite(parent, {.sprite = kArt["hills"], .order = kMenuFloorOrder}, {0, -kFieldSize / 2});
}

void SpawnParade(Object& parent) {
    for (const Hopper& hopper : kParade) SpawnHopper(parent, hopper);
}

}  // namespace zomilo
