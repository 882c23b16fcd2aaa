/*
 * Describes how scenery moves, as definitions for Wanderer: a velocity, a right edge, and what to
 * do on passing it or at the start. Speeds are read through functions, so they follow both the
 * difficulty and the state of the single object. The difficulty and the specks are held by
 * reference and must outlive the definitions.
 */
#include "minigames/FLA/scenery.h"

#include <memory>

namespace zomilo {
namespace {

constexpr float kEdge = 5.5f;
constexpr Bounds kBeach{.right = kEdge};
// Where specks lie at the start.
constexpr Range kSpeckSpread{-kEdge, 5.15f};

constexpr Range kCloudHeight{0.84375f, 3.5625f};
constexpr Range kPalmHeight{1, 1.3125f};
constexpr Range kSandHeight{-3.875f, -2.25f};
constexpr Range kWaterHeight{-2, 0};

// `pace` gives its speed over the beach's.
Velocity Paced(const FLA_Difficulty& difficulty, auto pace) {
    // The product is formed anew at each call, so a change of scroll_speed takes effect without
    // rebuilding anything.
    return [&difficulty, pace] { return Vec2{difficulty.scroll_speed * pace(), 0}; };
}

// `place` puts it at an x, and draws its height anew.
Wanderer::Def Speck(Velocity velocity, auto place) {
    // The first placing spreads specks over the beach, so that they do not all enter together at
    // the left edge.
    return {
        .velocity = std::move(velocity),
        .bounds = kBeach,
        .comeBack = [place](Object& speck) { place(speck, -kEdge); },
        .begin = [place](Object& speck) { place(speck, Random(kSpeckSpread)); },
    };
}

}  // namespace

Wanderer::Def FLA_CloudController(const FLA_Difficulty& difficulty) {
    // Shared by the velocity and by both placings, so a cloud that comes back also gets a new
    // speed. With -1 to 1 drawn, the pace lies between 1/4 and 1/6.
    const auto speedModifier = std::make_shared<float>();
    const auto place = [speedModifier](Object& cloud, float x) {
        cloud.SetPosition({x, Random(kCloudHeight)});
        *speedModifier = Random(-1, 1);
    };
    return {
        .velocity = Paced(difficulty, [speedModifier] { return 1 / (*speedModifier + 5); }),
        .bounds = kBeach,
        .comeBack = [place](Object& cloud) { place(cloud, Random(-6, -kEdge)); },
        .begin = [place](Object& cloud) { place(cloud, cloud.X() + Random(-0.5f, 0.5f)); },
    };
}

Wanderer::Def FLA_PalmController(const FLA_Difficulty& difficulty) {
    return {
        .velocity = Along({1.0f / 3, 0}, difficulty.scroll_speed),
        .bounds = kBeach,
        .comeBack =
            [](Object& palm) {
                palm.SetPosition({-kEdge, Random(kPalmHeight)});
            },
    };
}

// The lower a speck lies, the nearer it is, and so the faster.
Wanderer::Def FLA_SandParticleController(const FLA_Difficulty& difficulty, const Object& speck) {
    // At y -3.1 a speck keeps pace with the beach; at -3.875 it does about 1.13 times that, and at
    // -2.25 about 0.86.
    const auto pace = [&speck] { return 1 - (speck.Y() + 3.1f) / 6; };
    const auto place = [](Object& grain, float x) { grain.SetPosition({x, Random(kSandHeight)}); };
    return Speck(Paced(difficulty, pace), place);
}

// These also fade towards the horizon.
Wanderer::Def FLA_WaterParticleController(const FLA_Difficulty& difficulty, SpriteRenderer& speck) {
    // Gives 2/3 at y -2 and 0.4 at y 0. The divisor would reach zero at y -5, far below
    // kWaterHeight.
    const auto pace = [&speck] { return 1 / (0.5f * speck.object().Y() + 2.5f); };
    const auto place = [&speck](Object& wave, float x) {
        wave.SetPosition({x, Random(kWaterHeight)});
        // About 255 at y -2 and 130 at y 0. The cap matters near the bottom, where the random part
        // could pass 255 and wrap round to almost invisible.
        const int alpha = int(wave.Y() / kWaterHeight.from * 125) + 130 + RandomInt(-10, 10);
        speck.color = kWhite.WithAlpha(uint8_t(std::min(alpha, 255)));
    };
    return Speck(Paced(difficulty, pace), place);
}

}  // namespace zomilo
