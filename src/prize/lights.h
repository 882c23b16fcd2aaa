#pragma once

#include <array>
#include <vector>

#include "engine/runtime.h"

namespace zomilo {

// A captured golden marble lights it. While it is on, jackpots come more often and bring golden skins.
class PCK_GoldenIndicatorController final : public Component {
  public:
    PCK_GoldenIndicatorController();

    void LightOn();
    void LightOff();

    void Awake() override;
    void Start() override;

  private:
    Animator& goldenLight;
    Animator& goldenLightOnEffect;
    // Covers the light until the game has golden marbles.
    Object& goldenBlocker;
    bool lightIsOn = false;
};

inline Ref<PCK_GoldenIndicatorController> PCK_goldenIndicatorController;

// The three lamps under the reels, which come on as the reels stop.
class PCK_QueueLightsController final : public Component {
  public:
    PCK_QueueLightsController();

    void AddQueueLight();
    void RemoveQueueLight();

    void Awake() override;

  private:
    std::array<Object*, 3> queueLights{};
    size_t lit_ = 0;
};

inline Ref<PCK_QueueLightsController> PCK_queueLightsController;

// A string of bulbs whose light runs along it: the more is at stake, the faster.
class PCK_ChaseLights final : public Component {
  public:
    // From the middle outwards on the right; the left gets their mirror image.
    PCK_ChaseLights(std::span<const Vec2> places, int order);

    void Update() override;

  private:
    // In pairs.
    std::vector<SpriteRenderer*> glows_;
    // In bulbs.
    float phase_ = 0;
};

}  // namespace zomilo
