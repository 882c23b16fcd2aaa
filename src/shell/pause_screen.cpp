/*
 * Builds the whole menu once and afterwards just switches parts of it on and off. The shade sits
 * on the overlay itself and the rest hangs under one child, so Clear can take the menu away and
 * keep the shade. Show brings back both from either state.
 */
#include "shell/pause_screen.h"

#include "core/game_level.h"
#include "engine/runtime.h"
#include "runs/run_art.h"
#include "shell/digit_row.h"
#include "shell/menu_backdrop.h"

namespace zomilo {
namespace {

constexpr Color kShadeOriginalColor = Color::Hex(0x1d1a38, 200);
constexpr Color kShadeTranslucidColor = kBlack.WithAlpha(50);
constexpr Color kRaysColor = Color::Hex(0xb9a8ff, 150);

constexpr Vec2 kHeadingPosition{0, 2.75f};
constexpr Vec2 kWheelPosition{0, 0.1f};
constexpr Vec2 kGaugePosition{0, -2.7f};
// Those of the logo's letters.
constexpr Color kHeadingColors[] = {Color::Hex(0xff6b6e), Color::Hex(0xffcf2e), Color::Hex(0x3fe0b5),
                                    Color::Hex(0xff9ad5), Color::Hex(0x62c8ff)};

// Seconds.
constexpr float kEntranceTime = 0.18f;
constexpr float kSwayTime = 2.4f;
constexpr float kSwayHeight = 0.07f;

void SpawnHeading(Object& elements) {
    Object& word = SpawnWord(elements, "PAUSE", {.position = kHeadingPosition, .order = order::kPauseMenu});
    std::vector<Track> tracks;
    // The colours are read by letter, so the word may not have more letters than the five colours.
    for (size_t i = 0; i < word.Children().size(); ++i) {
        Object& letter = *word.Children()[i];
        letter.Get<SpriteRenderer>().color = kHeadingColors[i];
        tracks.push_back([&letter, i](float time) {
            // One full turn takes 2.4 s, the length of the state, so the loop closes without a
            // jump. The first letter is at its top of 0.07 at 0.6 s, and each next letter trails
            // by one radian.
            letter.SetLocalY(kSwayHeight * std::sin(Radians(360 * time / kSwayTime) - float(i)));
        });
    }
    word.Add<Animator>({.states = {{.length = kSwayTime, .loop = true, .tracks = tracks}}, .unscaled = true});
}

Object& SpawnElements(Object& screen) {
    Object& elements = screen.Spawn({.name = "Elements"});
    SpawnRays(elements, kWheelPosition, order::kPauseShade).color = kRaysColor;
    SpawnHeading(elements);
    const Track grow = track::Size(elements, {{0, 0.8f}, {kEntranceTime, 1, Ease::outBack}});
    // Both animators run unscaled, because game time stands still while the menu is open.
    elements.Add<Animator>({.states = {{.length = kEntranceTime, .tracks = {grow}}}, .unscaled = true});
    return elements;
}

}  // namespace

PauseScreen::PauseScreen(Object& parent)
    : pauseScreen(SpawnFieldOverlay(parent, "PauseScreen")),
      shade(pauseScreen.Add<Fill>({.size = {kFieldSize, kFieldSize}, .order = order::kPauseShade})),
      elements(SpawnElements(pauseScreen)),
      gaugeSprites(kRunArt.Frames("gauge", kMaxLevel + 1)),
      gaugeSR(SpawnSprite(elements, {.order = order::kPauseMenu, .shadow = DropShadow{}}, kGaugePosition)),
      wheel_(SpawnWheel(elements, kWheelPosition)) {
    wheel_.ChangeOrderInLayerTo(order::kPauseMenu);
    Hide();
}

void PauseScreen::Show(int level) {
    // Clear may have lightened the shade and switched the elements off, so both are set again
    // here.
    shade.color = kShadeOriginalColor;
    // The level must lie between 0 and kMaxLevel, as the constructor loads kMaxLevel + 1 frames.
    gaugeSR.sprite = gaugeSprites[size_t(level)];
    pauseScreen.SetActive(true);
    elements.SetActive(true);
}

void PauseScreen::Clear() {
    // The alpha drops from 200 to 50, and the overlay itself stays active until Hide.
    shade.color = kShadeTranslucidColor;
    elements.SetActive(false);
}

}  // namespace zomilo
