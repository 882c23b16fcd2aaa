#pragma once

#include <vector>

#include "playtest/session.h"

namespace zomilo {

// A player who knows no minigame, but can try things out: it plays the next seconds in copies of the game, with other
// buttons each time, and keeps to the line that goes longest without a hit and catches most marbles.
class LookAheadPlayer {
  public:
    // It searches at most that many lines for each half second of play.
    LookAheadPlayer(Session& session, uint64_t seed, int patience = 400)
        : session_(session), random_(seed), patience_(patience) {}

    void Play(float seconds);
    // Whether it finds a way through the coming seconds. The game does not move.
    bool FindsAWayThrough(float seconds);

  private:
    // Bit 0 is left and bit 1 right, for one slot of time each.
    using Line = std::vector<uint8_t>;

    struct Outcome {
        bool clean;
        // Until the first hit.
        int frames;
        int marbles;

        auto operator<=>(const Outcome&) const = default;
    };

    void Press(uint8_t buttons);
    Outcome Try(const Line& line);
    void Improvise(std::span<uint8_t> slots);
    Line Vary(Line line, const Outcome& outcome);
    Outcome Improve(Line& line, int leastTries);

    Session& session_;
    Generator random_;
    int patience_;
    Line plan_;
};

}  // namespace zomilo
