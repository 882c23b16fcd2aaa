#pragma once

#include <gmock/gmock.h>

#include "core/global_control.h"
#include "menus/collection/collection_hub.h"
#include "menus/settings/settings_hub.h"
#include "menus/survival/survival_menu.h"
#include "playtest/menu_player.h"
#include "shell/scene_change_controller.h"

namespace zomilo {

using MainMenu = MMUWheelController;
using Hands = MenuPlayer::Hands;

// A device with a cloud, whose first profile is just past the intro, at the main menu.
class MenuTest : public testing::Test {
  protected:
    // `prepare` changes the profile before it is saved.
    void Start(const std::function<void(Progress&)>& prepare = {}, Hands hands = Hands::keys);
    // Ends the game without a last save, and starts it again.
    void Restart(Hands hands = Hands::keys);
    // Closes the game as closing its window does, and starts it again.
    void CloseAndRestart() {
        session->Close();
        Restart();
    }
    void TearDown() override;

    template <class T>
    static T& Find() {
        return MenuPlayer::Find<T>();
    }
    static int Selection() { return MenuPlayer::Wheel().selection; }
    static const std::string& Scene() { return sceneChangeController->currentScene; }
    // Where one round to the right stops, from the entry in the middle on.
    std::vector<int> Round();
    // The sources that play a sound whose name begins like that.
    static std::vector<Voice> Playing(std::string_view name);

    std::filesystem::path Cloud() const { return folder_.Path() / "cloud"; }
    std::filesystem::path SaveFile(int profile) const;

    Build build = Build::phone;
    std::optional<Session> session;
    std::optional<MenuPlayer> player;

  private:
    TemporaryFolder folder_;
    // Only errors are printed.
    LogSink log_ = SetLogSink([](Severity severity, std::string_view line) {
        if (severity == Severity::error) fmt::print(stderr, "{}\n", line);
    });
};

}  // namespace zomilo
