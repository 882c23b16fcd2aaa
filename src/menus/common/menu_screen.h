#pragma once

#include <variant>

#include "engine/runtime.h"
#include "shell/main_menu.h"

namespace zomilo {

// Seconds from a screen's opening until it takes input. Pickers and questions are quick.
inline constexpr float kInputDelay = 0.5f;
inline constexpr float kQuickInputDelay = 0.25f;

// One screen of a menu scene. The screens of a scene form a tree, of which one is open at a time; they give way to one
// another behind the curtain. The root opens with the scene, and its way back leads to the main menu.
class MenuScreen : public Component {
  public:
    // From a moment after its opening until the player leaves it.
    bool inputActive = false;

    bool IsOpen() const { return content.ActiveSelf(); }

  protected:
    // What the screen belongs to: another screen, or an entry of the main menu.
    using Owner = std::variant<MenuScreen*, MMUWheelController::Entry>;

    // Seconds until a curtain that was just asked for hides the screen.
    static constexpr float kSwapDelay = 1.0f / 6;

    MenuScreen(Owner owner, float inputDelay);

    // The screen opens: `comingBack` from one of its own screens, or else from its owner.
    virtual void Initialize(bool comingBack) = 0;
    // The player's choice. Its sound has been played.
    virtual void Accept() = 0;
    virtual void Cancel() { Back(); }
    // A choice that is not allowed is dropped without a sound.
    virtual bool MayAccept() const { return true; }
    virtual bool MayCancel() const { return true; }
    // The curtain hides the screen, and the next one is about to open.
    virtual void Close() {}
    // For the kinds of screen. They run before and after Initialize.
    virtual void ResetInput() = 0;
    virtual void Opened() {}

    // Acts on this frame's accept or cancel. False if there was neither.
    bool ManageChoice();
    void ActivateInput() { inputActive = true; }

    void Enter(MenuScreen& screen);
    // The same, but both the curtain and the screen wait until the cloud's start-up pass is over.
    void EnterAfterCloud(MenuScreen& screen);
    // To the owner. The curtain stays closed for `pause` seconds, if that is longer than usual.
    void Back(float pause = 0);
    // To a screen further up the tree.
    void BackTo(MenuScreen& screen, float pause = 0);

    // All that the screen shows. It is active while the screen is open.
    Object& content;

  private:
    void Start() override;

    void Open(bool comingBack);
    void HandOver(MenuScreen& next, bool comingBack, float pause);
    void SwapTo(MenuScreen& next, bool comingBack);
    void SwapAfterCloud(MenuScreen& next);
    void BackToMMU(MMUWheelController::Entry entry);

    const Owner owner_;
    const float inputDelay_;
};

// For a scene's root screen, and for a screen's own screens on its object().
template <std::derived_from<MenuScreen> T, class... Args>
T& SpawnScreen(Object& parent, Args&&... args) {
    return parent.Spawn({.name = "Screen"}).template Add<T>(std::forward<Args>(args)...);
}

}  // namespace zomilo
