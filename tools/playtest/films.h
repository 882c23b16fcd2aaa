#pragma once

#include "playtest/session.h"

namespace zomilo {

// A film, and for a fight its outcome.
struct Screening {
    std::string scene;
    enum Branch { only, won, lost } branch = only;

    std::string Name() const;
};

// Every film and branch.
std::vector<Screening> AllScreenings();

// A game in the first frame of the film, which it has reached from the prize machine. A fight interrupts a visit with
// marbles in play, and is fought for a jackpot of kFightNumber. Throws a Failure if the film does not come.
std::unique_ptr<Session> StartFilm(const Screening& screening, Session::Options options = {});
inline constexpr int kFightNumber = 3;

}  // namespace zomilo
