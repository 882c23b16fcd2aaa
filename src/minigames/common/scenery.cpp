#include "minigames/common/scenery.h"

namespace zomilo {
namespace {

// The field with the room that a shaking camera needs.
constexpr float kCovered = 9.5f;
// Units in one frame. A longer way is a wrap or a reset, not a motion.
constexpr float kLongestStep = 1;
// The part of the way to its angle that a leaning object makes in a second, were it to keep its pace.
constexpr float kLeanRate = 15;

}  // namespace

SpriteRenderer& AddBackdrop(Object& scene, Sprite sprite, float z) {
    return SpawnSprite(scene, {.sprite = std::move(sprite)}, {}, z);
}

ScrollingLayer::ScrollingLayer(Def def)
    : tiles_(object().Add<TiledSprite>({
          .sprite = def.sprite,
          .size = {def.axes & alongX ? kCovered : 0, def.axes & alongY ? kCovered : 0},
          .color = def.color,
      })),
      velocity_(std::move(def.velocity)) {}

void AddFacingLayers(Object& scene, const ScrollingLayer::Def& def, float z, Vec2 stagger) {
    const Vec2 mirror = def.axes == ScrollingLayer::alongY ? Vec2{-1, 1} : Vec2{1, -1};
    scene.Spawn({.z = z}).Add<ScrollingLayer>(def);
    Object& facing = scene.Spawn({.z = z, .scale = mirror});
    facing.Add<ScrollingLayer>(def);
    facing.Get<TiledSprite>().Scroll(stagger);
}

void Drifter::Update() {
    if (def_.velocity) object().Move(def_.velocity() * Time::Delta());
    if (def_.bounds.Outside(object().Position())) object().SetActive(false);
}

void Wanderer::Start() {
    if (def_.begin) def_.begin(object());
}

void Wanderer::Update() {
    object().Move(def_.velocity() * Time::Delta());
    if (def_.bounds.Outside(object().Position())) def_.comeBack(object());
}

void AddFrameLoop(SpriteRenderer& renderer, const std::vector<Sprite>& frames, float secondsEach) {
    Animator::State loop{.length = secondsEach * float(frames.size()), .loop = true};
    for (size_t i = 0; i < frames.size(); ++i) {
        loop.events.push_back({secondsEach * float(i), [&renderer, frame = frames[i]] { renderer.sprite = frame; }});
    }
    renderer.sprite = frames.front();
    AddClip(renderer.object(), std::move(loop));
}

IdleMotion::IdleMotion(Def def)
    : def_(def),
      restPosition_(object().LocalPosition()),
      restScale_(object().Scale()),
      angle_(object().LocalRotation()),
      // Steps of the golden ratio spread any number of copies evenly, and leave the game's generator alone.
      phase_(float(std::fmod(double(Serial()) * std::numbers::phi, 1.0))) {}

void IdleMotion::Animate() {
    phase_ = glm::fract(phase_ + Time::Delta() / def_.period);
    angle_ = WrapDegrees(angle_ + def_.spin * Time::Delta());
    const float swing = std::sin(Radians(phase_ * 360));
    if (def_.bob != Vec2{}) object().SetLocalPosition(restPosition_ + def_.bob * swing);
    if (def_.sway != 0 || def_.spin != 0) object().SetLocalRotation(angle_ + def_.sway * swing);
    if (def_.squash != 0) object().SetScale(restScale_ * Vec2{1 + def_.squash * swing, 1 - def_.squash * swing});
}

void Lean::LateUpdate() {
    const float x = object().X();
    const float step = x - std::exchange(lastX_, x);
    if (Time::Delta() == 0 || std::abs(step) > kLongestStep) return;
    const float wanted = std::clamp(-step / Time::Delta() * degreesPerSpeed_, -most_, most_);
    angle_ = Lerp(angle_, wanted, kLeanRate * Time::Delta());
    object().SetRotation(angle_);
}

}  // namespace zomilo
