#include "playtest/script.h"

#include <istream>
#include <ostream>

#include "playtest/arguments.h"

namespace zomilo {
namespace {

Button ReadButton(Arguments& words) {
    return Button(words.Choice({"left", "right", "accept", "cancel", "exit", "start"}));
}

void RunTouch(Session& session, Arguments& words) {
    const bool lifted = words.Choice({"down", "move", "up"}) == 2;
    const Vec2 pixel{words.Number<float>(), words.Number<float>()};
    lifted ? session.LiftAt(pixel) : session.TouchAt(pixel);
}

void RunCommand(Session& session, Arguments& words, [[maybe_unused]] std::ostream& out) {
    const std::string command = words.Word();
    if (command == "wait") return session.Wait(words.Seconds());
    if (command == "hold") return session.Hold(ReadButton(words));
    if (command == "release") return session.Release(ReadButton(words));
    if (command == "press") return session.Press(ReadButton(words));
    if (command == "touch") return RunTouch(session, words);
    if (command == "focus") return session.SetFocus(words.Choice({"off", "on"}) == 1);
    if (command == "random") return session.PlayRandomly(words.Seconds());
    if (command == "shot") return Require(session.Shot(words.Word()), "the picture could not be written");
    throw Failure("there is no such command");
}

}  // namespace

bool RunScript(Session& session, std::istream& script, std::ostream& out) {
    for (std::string line; std::getline(script, line);) {
        Arguments words(line);
        if (words.Empty() || words.Peek().starts_with('#')) continue;
        try {
            RunCommand(session, words, out);
            words.End();
        } catch (const Failure& failure) {
            LogError("playtest: {}: {}", line, failure.what());
            return false;
        }
    }
    return true;
}

}  // namespace zomilo
