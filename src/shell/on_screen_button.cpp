/*
 * Draws one steering button and moves it between a disabled, an enabled and a pressed look. Once a
 * frame Animate turns the state of the game and the input into two animator flags, and the
 * animator's states then tint the face, size the arrow and pick its sprite. Layout changes arrive
 * separately through UpdateButtonsTransform. The two paths meet in arrowSprites and
 * currentArrowSpriteIndex, so either one can change without losing what the other has chosen.
 */
#include "shell/on_screen_button.h"

#include "engine/runtime.h"
#include "shell/global_input.h"
#include "shell/pause_controller.h"
#include "shell/prize_machine_link.h"
#include "shell/scene_change_controller.h"
#include "shell/stage.h"

namespace zomilo {
namespace {

const Sheet kArt{"shell/buttons"};

constexpr Color kEnabledFace = Color::Hex(0x453d94);
constexpr Color kPressedFace = Color::Hex(0x6553dc);
constexpr Color kDisabledFace = Color::Hex(0x302b62);

// Positions in an ArrowSprites array. They must match the order in which the constructor fills it.
constexpr size_t kEnabledArrow = 0;
constexpr size_t kPressedArrow = 1;
constexpr size_t kDisabledArrow = 2;
// Entry i names the sprites of arrowSets_[i], such as "enabled-25" for set 0, so the two arrays
// need the same length.
constexpr std::array kArrowPercentages{25, 50, 75, 100};

struct BorderPiece {
    const char* symbol;
    // Where it sits on the button, -1 to 1. On an axis where that is 0 it is stretched along the whole button.
    Vec2 place;
};

// The corners come last, to cover the ends of the sides.
const BorderPiece kBorder[] = {
    {"top", {0, 1}},        {"bottom", {0, -1}},   {"outer", {-1, 0}},         {"inner", {1, 0}},
    {"top-outer", {-1, 1}}, {"top-inner", {1, 1}}, {"bottom-outer", {-1, -1}}, {"bottom-inner", {1, -1}},
};
// Units, before stretching.
constexpr float kSideLength = 0.25f;

// The pause test comes first: with the menu open the buttons look usable, even over a film that
// has been halted. Without a prize machine the last test is left out.
bool NothingToSteer() {
    if (pauseController->paused) return false;
    return pauseController->inCinematic || sceneChangeController->currentScene == kSplashScene ||
           (prizeMachineLink && !prizeMachineLink->LaunchersTakeInput());
}

}  // namespace

OnScreenButton::OnScreenButton(Side side)
    : side_(side),
      shown_(object().Spawn({.name = "Shown", .scale = {side == Side::left ? 1 : -1, 1}})),
      face_(shown_.Add<Fill>({.size = {}, .color = kDisabledFace, .order = order::kButtons})),
      sidesGO(shown_.Spawn({.name = "Sides", .active = false})),
      arrowsGO(shown_.Spawn({.name = "Arrow"})),
      arrowSR(SpawnSprite(arrowsGO, {.order = order::kButtons, .shadow = DropShadow{.offset = {0, -kShadowOffset}}})),
      anim(object().Add<Animator>(Animations())) {
    // UpdateSides finds piece i as child i of this object, so nothing else may be spawned under it
    // ahead of these.
    for (const BorderPiece& piece : kBorder) {
        SpawnSprite(sidesGO, {.sprite = kArt[piece.symbol], .order = order::kButtons});
    }
    for (size_t set = 0; set < arrowSets_.size(); ++set) {
        const auto arrow = [set](const char* state) {
            return kArt[fmt::format("{}-{}", state, kArrowPercentages[set])];
        };
        arrowSets_[set] = {arrow("enabled"), arrow("pressed"), arrow("disabled")};
    }
}

Animator::Def OnScreenButton::Animations() {
    Object& arrow = arrowSR.object();
    // The event keeps its own copy of the sprite index, because it runs long after this function
    // has returned. The size curve sets the length of the state, 0.2 s for "enabled".
    const auto look = [&](std::string name, size_t sprite, Curve<Color> face, Curve<float> size) {
        return Animator::State{
            .name = std::move(name),
            .length = size.Length(),
            .tracks = {track::Tint(face_, face), track::Size(arrow, size)},
            .events = {{0, [this, sprite] { ChangeArrowTo(sprite); }}},
        };
    };
    // The conditions do not overlap: with "enabled" off the button is disabled, whatever "pressed"
    // says. The animator runs unscaled because an open pause menu sets the time scale to 0.
    return {
        .states =
            {
                look("disabled", kDisabledArrow, {{0, kDisabledFace}}, {{0, 1}, {0.15f, 0.9f, Ease::out}}),
                look("enabled", kEnabledArrow, {{0, kEnabledFace}}, {{0, 0.85f}, {0.2f, 1, Ease::outBack}}),
                look("pressed", kPressedArrow, {{0, kPressedFace}}, {{0, 0.92f}, {0.05f, 0.85f, Ease::out}}),
            },
        .transitions =
            {
                {.to = "disabled", .when = {{"enabled", false}}},
                {.to = "enabled", .when = {{"enabled", true}, {"pressed", false}}},
                {.to = "pressed", .when = {{"enabled", true}, {"pressed", true}}},
            },
        .unscaled = true,
    };
}

// After every update of the frame, and before its own animator.
void OnScreenButton::Animate() {
    isEnabled = !NothingToSteer();
    anim.SetBool("enabled", isEnabled);
    // A button that is switched off does not count as pressed, even while its direction is held.
    anim.SetBool("pressed", buttonEnabled && (side_ == Side::left ? globalInput->left : globalInput->right));
}

void OnScreenButton::SetShown(bool shown) {
    // The animator sits on the object itself and not on the hidden child, so hiding the button
    // does not switch it off.
    buttonEnabled = shown;
    shown_.SetActive(shown);
}

void OnScreenButton::ChangeArrowTo(size_t index) {
    // The index is kept, so that a new layout can show the current state with the arrows of
    // another size.
    currentArrowSpriteIndex = index;
    UpdateArrowSprite();
}

void OnScreenButton::UpdateButtonsTransform(const ScreenLayout& layout) {
    const Rect& place = side_ == Side::left ? layout.leftButton : layout.rightButton;
    object().SetPosition(kInterfaceCenter + place.Center());
    face_.size = place.Size();

    // ArrowSet::none has no set to look up, so the arrows chosen before it stay in place. The
    // subtraction makes arrowsX025 index 0, which relies on the sizes following each other in the
    // enum in the order of arrowSets_.
    if (layout.style.arrows != ArrowSet::none) {
        arrowSprites = arrowSets_[size_t(layout.style.arrows) - size_t(ArrowSet::arrowsX025)];
        UpdateArrowSprite();
    }
    arrowsGO.SetScale(layout.arrowScale);
    sidesGO.SetActive(!layout.style.hideMargins);
    UpdateSides(place.Size(), layout.borderScale);
}

// For a button of 2 by 1 the stretch is 8 by 4. The "top" piece then sits at (0, 0.5), 8 times as
// wide and at the plain border scale in height, while a corner takes the border scale on both
// axes.
void OnScreenButton::UpdateSides(Vec2 size, float scale) {
    const Vec2 stretch = size / kSideLength;
    for (size_t i = 0; i < std::size(kBorder); ++i) {
        const Vec2 place = kBorder[i].place;
        Object& piece = *sidesGO.Children()[i];
        piece.SetLocalPosition(place * size * 0.5f);
        piece.SetScale({place.x == 0 ? stretch.x : scale, place.y == 0 ? stretch.y : scale});
    }
}

// The first one to wake takes the global reference, and a later one leaves it alone.
void ButtonLeftController::Awake() {
    if (!buttonLeftController) buttonLeftController = this;
}

void ButtonRightController::Awake() {
    if (!buttonRightController) buttonRightController = this;
}

}  // namespace zomilo
