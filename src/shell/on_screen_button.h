#pragma once

#include <array>

#include "engine/anim/animator.h"
#include "engine/draw/sprite_renderer.h"
#include "shell/screen_layout.h"

namespace zomilo {

// The look of one of the two buttons beside or below the play field. ButtonsInputController reads the touches.
class OnScreenButton : public Component {
  public:
    // The player has the buttons switched on.
    bool buttonEnabled = true;
    // It is shown as usable: there is something to steer.
    bool isEnabled = false;

    void ShowButton() { SetShown(true); }
    void HideButton() { SetShown(false); }
    void UpdateButtonsTransform(const ScreenLayout& layout);

  protected:
    enum class Side { left, right };
    explicit OnScreenButton(Side side);

  private:
    // Enabled, pressed, disabled.
    using ArrowSprites = std::array<Sprite, 3>;

    void Animate() override;

    Animator::Def Animations();
    void SetShown(bool shown);
    void UpdateSides(Vec2 size, float scale);
    void ChangeArrowTo(size_t index);
    void UpdateArrowSprite() { arrowSR.sprite = arrowSprites[currentArrowSpriteIndex]; }

    const Side side_;
    // What the player can switch off. It is built as the left button, and mirrored for the right one.
    Object& shown_;
    Fill& face_;
    Object& sidesGO;
    Object& arrowsGO;
    SpriteRenderer& arrowSR;
    Animator& anim;

    // From the quarter size up to the full size.
    std::array<ArrowSprites, 4> arrowSets_;
    ArrowSprites arrowSprites;
    size_t currentArrowSpriteIndex = 0;
};

class ButtonLeftController final : public OnScreenButton {
  public:
    ButtonLeftController() : OnScreenButton(Side::left) {}
    void Awake() override;
};

class ButtonRightController final : public OnScreenButton {
  public:
    ButtonRightController() : OnScreenButton(Side::right) {}
    void Awake() override;
};

inline Ref<ButtonLeftController> buttonLeftController;
inline Ref<ButtonRightController> buttonRightController;

}  // namespace zomilo
