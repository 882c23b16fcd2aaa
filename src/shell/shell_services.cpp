/*
 * Assembles the shell on the root object: seven components on the root itself, and the two buttons
 * and the pause buttons on children of their own.
 */
#include "shell/shell_services.h"

#include "shell/buttons_input_controller.h"
#include "shell/console_controller.h"
#include "shell/global_audio.h"
#include "shell/global_input.h"
#include "shell/on_screen_button.h"
#include "shell/pause_buttons.h"
#include "shell/pause_controller.h"
#include "shell/scene_change_controller.h"
#include "shell/screen_resolution_controller.h"

namespace zomilo {

void AddShellServices(Object& root) {
    root.Add<ButtonsInputController>();
    root.Add<GlobalInput>();
    root.Add<GlobalAudio>();
    root.Add<ScreenResolutionController>();
    root.Add<SceneChangeController>();
    root.Add<PauseController>();
    root.Add<ConsoleController>();

    // The screen layout calls both button controllers without a null check, so they must exist
    // before ScreenResolutionController starts.
    root.Spawn({.name = "ButtonLeft"}).Add<ButtonLeftController>();
    root.Spawn({.name = "ButtonRight"}).Add<ButtonRightController>();

    Object& pauseButtons = root.Spawn({.name = "PauseButtons"});
    pauseButtons.Add<PauseButtonsCanvasTransformController>();
    pauseButtons.Add<PauseButtonsInputController>();
}

}  // namespace zomilo
