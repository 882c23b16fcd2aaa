/*
 * Turns lines of text into calls on a Session. RunScript wraps a line in Arguments and hands it to
 * RunCommand, which takes the first word as the command and lets the matching helper take the
 * rest, so words are consumed strictly from left to right. A Failure thrown on the way ends the
 * script. Closing is handled in RunScript itself, because it changes what later lines may do.
 */
#include "playtest/script.h"

#include <istream>
#include <ostream>

#include "core/global_control.h"
#include "playtest/arguments.h"
#include "playtest/state.h"

namespace zomilo {
namespace {

// The index of the word is cast to Button, so the words must stand in the order of its
// enumerators: "accept" is 2, which is Button::accept.
Button ReadButton(Arguments& words) {
    return Button(words.Choice({"left", "right", "accept", "cancel", "exit", "start"}));
}

void RunTouch(Session& session, Arguments& words) {
    // Index 2 is "up". Both "down" and "move" become TouchAt, since touching again moves the
    // finger.
    const bool lifted = words.Choice({"down", "move", "up"}) == 2;
    const Vec2 pixel{words.Number<float>(), words.Number<float>()};
    lifted ? session.LiftAt(pixel) : session.TouchAt(pixel);
}

void RunUntil(Session& session, Arguments& words) {
    const std::string scene = words.Word();
    Require(session.Until(scene, words.Empty() ? 60 : words.Seconds()), "the scene did not come");
}

void RunEnter(Session& session, Arguments& words) {
    const std::string code = words.Word();
    const int level = words.Number<int>();
    const std::optional<int> skin = words.Empty() ? std::nullopt : std::optional(words.Number<int>());
    Require(level >= 0 && level <= kMaxLevel, "a level is 0 to 3");
    // A skin left out counts as 0 here and passes, but goes on to Enter as no skin at all.
    Require(skin.value_or(0) >= 0 && skin.value_or(0) <= kNoSkin, "a skin is 0 to 9");
    Require(session.Enter(code, level, skin), "that is no minigame, or the game is not at the main menu");
}

void RunCommand(Session& session, Arguments& words, std::ostream& out) {
    const std::string command = words.Word();
    if (command == "wait") return session.Wait(words.Seconds());
    if (command == "until") return RunUntil(session, words);
    if (command == "enter") return RunEnter(session, words);
    if (command == "hold") return session.Hold(ReadButton(words));
    if (command == "release") return session.Release(ReadButton(words));
    if (command == "press") return session.Press(ReadButton(words));
    if (command == "touch") return RunTouch(session, words);
    if (command == "focus") return session.SetFocus(words.Choice({"off", "on"}) == 1);
    if (command == "random") return session.PlayRandomly(words.Seconds());
    if (command == "shot") return Require(session.Shot(words.Word()), "the picture could not be written");
    // The other commands have returned by now, so a word that is not "state" is unknown.
    Require(command == "state", "there is no such command");
    out << StateAsJson(session) << std::endl;
}

}  // namespace

bool RunScript(Session& session, std::istream& script, std::ostream& out) {
    bool closed = false;
    for (std::string line; std::getline(script, line);) {
        Arguments words(line);
        if (words.Empty() || words.Peek().starts_with('#')) continue;
        try {
            Require(!closed, "the game has been closed");
            // As closing the window does: the game loses the focus, hears that it ends, and is not stepped again.
            if (words.Peek() == "close") {
                // Takes the word that Peek left in place, so that End finds the line used up.
                words.Word();
                session.Close();
                closed = true;
            } else {
                RunCommand(session, words, out);
            }
            words.End();
        } catch (const Failure& failure) {
            LogError("playtest: {}: {}", line, failure.what());
            return false;
        }
    }
    return true;
}

}  // namespace zomilo
