#pragma once

#include <vector>

#include "engine/anim/animator.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/world/object.h"

namespace zomilo {

struct WheelEntry {
    // In the middle, about 3 units across. The icon takes the colour and casts the shadow; the overlay does neither.
    Sprite bigIcon;
    Sprite bigIconOverlay;
    // At the sides. Without them the big pictures are shown there, at half their size in the middle.
    Sprite smallIcon;
    Sprite smallIconOverlay;
    // With an alpha of 0, only the shadow is left.
    Color color;
    // Of the big pictures.
    float scale = 1;
    // The wheel passes over it.
    bool skip = false;
};

// A round button of that colour with a picture on it (assets/shell/icons.svg has examples).
WheelEntry DiscEntry(Sprite overlay, Color color, bool skip = false);
// The way back, as every menu shows it.
WheelEntry BackEntry();

// The carousel of every menu: one entry big in the middle, its neighbours small at the sides. It takes left and right
// by itself, also while the game is paused; its menu reads `selection` and handles accept and back.
class WheelController final : public Component {
  public:
    WheelController();

    // After changing one, call UpdateIcons.
    std::vector<WheelEntry> entries;
    // The entry in the middle. It changes as a slide begins.
    int selection = 0;
    // Set by the menu when it takes a choice: the middle entry bounces, and the wheel stands still until it is cleared.
    bool selectionMade = false;

    // A slide is running.
    bool moving = false;
    bool movingLeft = false;
    bool movingRight = false;
    // True in every Update of the one frame after a slide.
    bool movingAnimationFinished = false;

    // Keeps the selection.
    void ReplaceSprites(std::vector<WheelEntry> newEntries);
    // Draws the wheel at rest, which ends a slide.
    void UpdateIcons();
    // Without a slide or a sound.
    void ChangeSelectionAuto(int sel);
    void ChangeOrderInLayerTo(int order);

    void Left() { MoveWheel(false); }
    void Right() { MoveWheel(true); }
    // Drops the input that is waiting to move it.
    void ResetNextFrameInput();

  private:
    // A place for one entry.
    struct Slot {
        explicit Slot(Object& wheel);
        void Show(const WheelEntry& entry, bool big);
        // `place` is 0 in the middle and -1 and 1 at the sides. At -2 and 2 the entry has vanished.
        void Pose(float place, Vec2 squash = {1, 1});

        Object& object;
        SpriteRenderer& shadow;
        SpriteRenderer& icon;
        SpriteRenderer& overlay;
        float scale = 1;
    };

    enum class Move { none, previous, next };

    void Update() override;
    void Animate() override;
    void OnDisable() override { UpdateIcons(); }

    Animator::Def Animations();
    void Pose(float shift, Vec2 middleSquash);
    void ManageInput();
    void TakeInput();
    // The nearest entry that is not skipped, in the direction of `step`.
    int Neighbour(int entry, int step) const;
    void Show(Slot& slot, int entry, bool big) { slot.Show(entries[size_t(entry)], big); }
    void MoveWheel(bool next);
    void MovingAnimationFinished();

    // The substitute slides in during a move.
    Slot substitute_;
    Slot left_;
    Slot right_;
    Slot middle_;
    Animator& wheelAnimator;

    // One move can wait for the end of a slide.
    Move nextFrameInput = Move::none;
    // A direction moves the wheel only after a moment, because both together mean accept.
    bool leftPressed = false;
    bool rightPressed = false;
    float leftPressedTimer = 0;
    float rightPressedTimer = 0;
    float arrowAcceptCooldown = 0;
};

// As wide as the field and 3 units high, around that position.
WheelController& SpawnWheel(Object& parent, Vec2 position = {}, std::vector<WheelEntry> entries = {});

}  // namespace zomilo
