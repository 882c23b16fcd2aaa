#include "minigames/SHI/spawner.h"

namespace zomilo {
namespace {

constexpr float kColumnStep = 2.625f;
constexpr float kRowStep = 0.75f;
constexpr float tileOddX = -3.9375f;
constexpr float tileEvenX = -2.625f;
constexpr float tileOddY = -4;
constexpr int kInitialRowPairs = 7;
// More sea is laid when the top row has sunk below this.
constexpr float kLowestTop = 5;

struct Row {
    float firstX;
    int columns;
    // How far the newest complete row of this kind lies below the top row.
    float belowTop;

    float X(int column) const { return firstX + kColumnStep * float(column); }
    float AnyX() const { return X(RandomInt(0, columns)); }
    // One of the two columns from `first` on.
    float EitherX(int first) const { return X(RandomInt(first, first + 2)); }
};
constexpr Row kOdd{tileOddX, 4, kRowStep};
constexpr Row kEven{tileEvenX, 3, 2 * kRowStep};

constexpr MarbleConstants kMarble{.direction = MarbleController::Direction::down, .maxOut = 6, .z = -2};
constexpr float kExtraMarbleChance = 0.65f;

const Row& EitherRow() { return Chance(0.5f) ? kOdd : kEven; }

// True for `cooldown` batches in a row, then false for one.
bool TakeTurn(int& counter, int cooldown) {
    if (cooldown < 1) return true;
    counter = counter < cooldown ? counter + 1 : 0;
    return counter > 0;
}

}  // namespace

void SHI_Spawner::Start() {
    for (SpriteRenderer* tile : rig_.water) {
        tile->color = rig_.originalWaterColor;
        tile->color.g = uint8_t(174 + RandomInt(-16, 10));
    }
    CreateInitialBatch();
}

void SHI_Spawner::DoReset() {
    rig_.water.DeactivateAll();
    rig_.islands.DeactivateAll();
    CreateInitialBatch();
}

void SHI_Spawner::LateUpdate() {
    if (objTR->Y() < kLowestTop && !Transitioning()) CreateBatch();
}

void SHI_Spawner::LayRows(float oddY) {
    for (int column = 0; column < kOdd.columns; ++column) rig_.water.Place({kOdd.X(column), oddY});
    for (int column = 0; column < kEven.columns; ++column) {
        if (const SpriteRenderer* tile = rig_.water.Place({kEven.X(column), oddY + kRowStep})) objTR = &tile->object();
    }
}

void SHI_Spawner::CreateInitialBatch() {
    for (int pair = 0; pair < kInitialRowPairs; ++pair) LayRows(tileOddY + 2 * kRowStep * float(pair));
    const float top = objTR->Y();
    // Never straight ahead of the ship.
    rig_.islands.Place(Chance(0.5f) ? Vec2{kOdd.AnyX(), top - 3 * kRowStep}
                                    : Vec2{Chance(0.5f) ? tileEvenX : -tileEvenX, top - 4 * kRowStep});
    kMarble.PlaceBehindCurtain({kOdd.EitherX(1), top - kOdd.belowTop}, rig_.difficulty.speed);
}

void SHI_Spawner::CreateBatch() {
    const SHI_Difficulty& difficulty = rig_.difficulty;
    LayRows(objTR->Y() + kRowStep);
    if (TakeTurn(islandCooldownCounter, difficulty.islandCooldown)) SpawnIsland();
    if (TakeTurn(marbleCooldownCounter, difficulty.marbleCooldown) ||
        (difficulty.marbleOddChance && Chance(kExtraMarbleChance))) {
        SpawnMarble();
    }
}

void SHI_Spawner::SpawnIsland() const {
    const Row& row = EitherRow();
    const float x = row.AnyX();
    if (!rig_.islands.Place({x, objTR->Y() - row.belowTop})) return;
    // A second one lies on the other side, so one in the middle has none.
    if (!Chance(rig_.difficulty.chanceOfSecondIsland) || std::abs(x) <= 1) return;
    const Row& second = EitherRow();
    rig_.islands.Place({x > 1 ? second.firstX : second.EitherX(second.columns - 2), objTR->Y() - second.belowTop});
}

void SHI_Spawner::SpawnMarble() const {
    const Vec2 place = Chance(0.5f) ? Vec2{kOdd.EitherX(1), objTR->Y() - kOdd.belowTop}
                                    : Vec2{kEven.AnyX(), objTR->Y() - kEven.belowTop};
    kMarble.Place(place, rig_.difficulty.speed);
    if (std::abs(place.x) > 2.5f && Chance(kExtraMarbleChance))
        kMarble.Place({-place.x, place.y}, rig_.difficulty.speed);
}

}  // namespace zomilo
