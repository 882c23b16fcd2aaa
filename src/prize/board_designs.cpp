/*
 * Holds the pins and hole places of the board designs, built once from small helpers for rows,
 * slopes and mirrored halves, and draws the design of the next visit. GetBoardDesign returns
 * references to these constants, so nothing is copied. Stored holes are matched against the tables
 * exactly, so moving a place here makes profiles that hold it fail the check and get a new hole.
 */
#include "prize/board_designs.h"

namespace zomilo {
namespace {

using Points = std::vector<Vec2>;

constexpr float kKeepSpecialDesignChance = 0.5f;
constexpr float kUsualDesignChance = 0.99f;

// Places one unit apart, centred on the board.
Points Row(float y, int count) {
    Points row;
    // Four places stand at -1.5, -0.5, 0.5 and 1.5; an odd count has one at 0.
    for (int i = 0; i < count; ++i) row.emplace_back(float(i) - float(count - 1) / 2, y);
    return row;
}

// Every board is symmetric, so its tables list the middle and the right half.
Points Mirrored(const Points& half) {
    Points whole = half;
    for (Vec2 point : half) {
        // A point on the middle line is its own mirror image and would otherwise be there twice.
        if (point.x != 0) whole.emplace_back(-point.x, point.y);
    }
    return whole;
}

Points Joined(std::initializer_list<Points> parts) {
    Points all;
    for (const Points& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A roof of pins with that many on either slope.
Points Peak(Vec2 top, int slope) {
    constexpr float kStep = 0.1875f;
    Points pins{top};
    for (int i = 1; i <= slope; ++i) {
        // From a top at (0, 0.125) the first step gives (-0.1875, -0.0625) and (0.1875, -0.0625).
        // A slope of 0 leaves just the top.
        for (float side : {-1.0f, 1.0f}) pins.push_back(top + Vec2{side, -1} * (kStep * float(i)));
    }
    return pins;
}

// A hole row has one place fewer than the pins at its height, so each place lies midway between
// two pins.
const BoardDesign kStaggered{
    .pins = Joined({Row(2, 7), Row(1, 8), Row(0, 7), Row(-1, 6), Row(-2, 5), Row(-3, 2)}),
    .holeRows = {Row(0, 6), Row(-1, 5), Row(-2, 4), Row(-3, 1)},
};

const BoardDesign kColumns{
    .pins = Joined({Row(2, 7), Mirrored({{2, 1}, {3, 1}}), Row(0, 7), Row(-1, 5), Row(-2, 5), Row(-3, 3)}),
    .holeRows = {Row(0, 6), Row(-1, 4), Row(-2, 4)},
};

const BoardDesign kMoth{
    .pins = Mirrored(Joined({
        {{0, 2}, {1, 2}, {1.3125f, 1.6875f}, {1.5f, 1.3125f}, {1.5f, 0.875f}, {0.5f, 1}},
        {{2.75f, 0.8125f}, {2.9375f, 0.375f}, {3, -0.0625f}, {2, -0.0625f}, {2.375f, -1}},
        {{0.5f, 0.0625f}, {0.75f, -0.5f}, {0, -1}},
        {{1.9375f, -2.125f}, {0, -2}, {0.9375f, -2.125f}, {0.6875f, -2.5625f}, {0.5f, -3}},
    })),
    .holeRows = {Mirrored({{2.5f, -0.0625f}, {0, -0.25f}, {1.4375f, -2.125f}, {0, -3}})},
};

const BoardDesign kMountains{
    .pins = Joined({
        Mirrored(Joined({Peak({0.625f, 2}, 1), Peak({2.5f, 1.4375f}, 1), Peak({2.5f, 0.125f}, 2)})),
        Mirrored(Joined({Peak({1.25f, -0.3125f}, 0), Peak({1.25f, -1.3125f}, 1)})),
        Peak({0, 0.125f}, 2),
        Peak({0, -2.5f}, 2),
    }),
    .holeRows = {Mirrored({{2.25f, -1.25f}, {0, -1.6875f}, {1, -2.375f}})},
};

// Copies the pins of kStaggered, so it must stand below it: constants in a file are initialised
// from top to bottom.
const BoardDesign kUnknown{.pins = kStaggered.pins};

}  // namespace

bool BoardDesign::HasHole(Vec2 position) const {
    return std::ranges::any_of(holeRows, [position](const Points& row) { return std::ranges::count(row, position); });
}

// In design 1 the single place of the last row comes up one time in 4, each of the six in the
// first row one time in 24.
Vec2 BoardDesign::RandomHole() const { return holeRows.empty() ? Vec2{} : RandomOf(RandomOf(holeRows)); }

const BoardDesign& GetBoardDesign(int design) {
    switch (design) {
        case 1: return kStaggered;
        case 2: return kColumns;
        case 3: return kMoth;
        case 4: return kMountains;
        default: return kUnknown;
    }
}

int NextBoardDesign(int design) {
    if (Chance(kKeepSpecialDesignChance) && design >= 2) return design;
    // From design 1 the next is 1 again in 99% of cases, 2 in 0.5%, and 3 or 4 in 0.25% each. A
    // special design stays at least half the time.
    if (Chance(kUsualDesignChance)) return 1;
    const float draw = Random(0, 1);
    return draw < 0.5f ? 2 : draw < 0.75f ? 3 : 4;
}

std::string DescribeBadHole(int design, Vec2 position) {
    // The two designs on a grid tell the half-column and the row.
    const Vec2 told = design == 1 || design == 2 ? Vec2{2 * position.x, 3 - position.y} : position;
    // In design 1 the place (0.5, -1) is told as half-column 1, row 4.
    return fmt::format("Hole position is incorrect = (d={}),{},{}. Will be reset.", design, told.x, told.y);
}

}  // namespace zomilo
