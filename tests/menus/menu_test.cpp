/*
 * Puts the game into a known state for each menu test and reads back wheels, voices and save
 * files. The data and cloud folders outlive a session, so whatever was saved reaches the next one.
 */
#include "menu_test.h"

namespace zomilo {

void MenuTest::Start(const std::function<void(Progress&)>& prepare, Hands hands) {
    // The first restart provides a globalControl to prepare; the second makes the game load what
    // was saved.
    Restart();
    globalControl->storyLevel = 1;
    globalControl->marbles = 0;
    globalControl->UnlockInitialMinigames();
    if (prepare) prepare(*globalControl);
    globalControl->SaveData();
    Restart(hands);
}

void MenuTest::Restart(Hands hands) {
    if (session) {
        EXPECT_EQ(session->Errors(), 0);
    }
    std::filesystem::create_directories(Cloud());
    session.emplace(Session::Options{
        .game = {.build = build, .clients = FolderClients(Cloud())},
        .data = folder_.Path() / "data",
        .screen = build == Build::phone ? glm::ivec2{540, 960} : glm::ivec2{1920, 1080},
    });
    // The player works on the session, so it is renewed after it.
    player.emplace(*session, hands);
    player->Settle();
}

void MenuTest::TearDown() {
    EXPECT_EQ(session->Errors(), 0);
    SetLogSink(std::move(log_));
}

std::vector<int> MenuTest::Round() {
    std::vector<int> entries;
    // Stops at the first entry seen again, or after one entry more than the wheel holds if that
    // does not return.
    do {
        entries.push_back(Selection());
        player->Move(1);
    } while (Selection() != entries.front() && entries.size() <= MenuPlayer::Wheel().entries.size());
    return entries;
}

std::vector<Voice> MenuTest::Playing(std::string_view name) {
    std::vector<Voice> voices = Audio::Get().Voices();
    std::erase_if(voices, [name](const Voice& voice) {
        return voice.state != Voice::State::playing || !voice.sound || !voice.sound.Name().starts_with(name);
    });
    return voices;
}

std::filesystem::path MenuTest::SaveFile(int profile) const {
    return session->DataFolder() / "Saves" / fmt::format("save{}.xml", profile);
}

}  // namespace zomilo
