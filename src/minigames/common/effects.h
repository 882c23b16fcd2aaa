#pragma once

#include "core/progress.h"
#include "engine/runtime.h"
#include "runs/run_art.h"

namespace zomilo {

// Effects are drawn over the play, whatever its depths are.
inline constexpr int kEffectOrder = kOverMarblesOrder + 1;

// Deactivates its object that many seconds after each activation.
class Lifetime final : public Component {
  public:
    explicit Lifetime(float seconds) : seconds_(seconds) {}

  private:
    void OnEnable() override { timer = 0; }
    void Update() override;

    float seconds_;
    float timer = 0;
};

// Bits that fly apart, tumble and shrink: the start of most bursts.
ParticleSystem::Def Burst(std::vector<Sprite> bits, int count, Range speed = {3, 7}, Range lifetime = {0.4f, 0.8f});

// A picture that swells and fades each time its parent is activated.
Object& AddFlash(Object& parent, Sprite sprite, float seconds, float size = 1);

// An inactive object that, when activated, shows the ring and stars that every hit has, and this minigame's own bits
// (its ParticleSystem). Activated outside the field, it shows the ring and stars at the edge.
Object& MakeHitParticles(Object& parent, ParticleSystem::Def bits);

// The same for a player that is hit by leaving the field. Wherever it is put, it plays just inside the edge, around
// that symbol of the player's skin.
Object& MakeExitParticles(Object& parent, ParticleSystem::Def bits, std::string hitSymbol);

// Two opaque colours, each from 0xRRGGBB.
struct ColorPair {
    constexpr ColorPair(uint32_t firstRgb, uint32_t secondRgb)
        : first(Color::Hex(firstRgb)), second(Color::Hex(secondRgb)) {}
    Color first;
    Color second;
};
// By skin, the plain look last.
using SkinColors = std::array<ColorPair, kSkinCount + 1>;

// Gives each of a minigame's own bits of a hit a colour between the two.
void TintBits(const Object& hitParticles, ColorPair colors);

// Moves an effect there and plays it from the start, even if it is still active.
void ShowEffect(Object& effect, Vec2 position);

// The sparkle of the golden skin.
void AddGlints(const SpriteRenderer& golden);

}  // namespace zomilo
