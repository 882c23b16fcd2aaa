/*
 * Drops marbles from above the field, singly or in pairs, whenever the timer comes round while the
 * wagon is whole and no transition runs.
 */
#include "minigames/WGN/marbles.h"

namespace zomilo {
namespace {

constexpr MarbleConstants kMarble{.direction = MarbleController::Direction::down,
                                  .maxOut = 7,
                                  .shadowColor = Color::Grey(36),
                                  .shadowSide = RelocateShadow::Direction::up_right,
                                  .z = -1};
constexpr float kReach = 3.75f;
constexpr Range kEntryHeight{5, 6.9f};

}  // namespace

void WGN_MarbleSpawner::SetDifficultyParas() {
    marbleTimer.frequency = difficulty_.marbleFrequency;
    for (MarbleController* marble : MarblesInPlay()) marble->speed = DrawSpeed();
}

void WGN_MarbleSpawner::Update() {
    if (!marbleTimer.Stopped(!Transitioning() && !player_.hit)) return;
    const auto place = [this](Vec2 position) { kMarble.Place(position, DrawSpeed()); };
    // With max 1 the draw is 1 and a single marble falls; with max 2 a pair is as likely. The
    // halves of a pair stay at least 2 apart.
    if (RandomInt(1, difficulty_.max + 1) == 1) {
        place({Random(-kReach, kReach), kEntryHeight.from});
    } else {
        place({Random(-kReach, -1), Random(kEntryHeight)});
        place({Random(1, kReach), Random(kEntryHeight)});
    }
}

// At rockSpeed 4 a marble gets 4 to 5, so it is no slower than the rocks.
float WGN_MarbleSpawner::DrawSpeed() const { return Random(difficulty_.rockSpeed, difficulty_.rockSpeed * 1.25f); }

}  // namespace zomilo
