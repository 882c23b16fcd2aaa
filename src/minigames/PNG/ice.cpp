#include "minigames/PNG/ice.h"

namespace zomilo {
namespace {

constexpr float kCell = PNG_Tile::kSide;
constexpr float kTopRow = 2.25f;
constexpr float kBottomRow = -3.75f;
constexpr Range kFirstFloor{-3.75f, 5.25f};
// The next map is laid when the last tile has come this far, and tiles go beyond that.
constexpr float kJoin = 4.5f;
constexpr float kExit = -5;
// Where two maps join, the end of the first is hidden by the start of the second.
constexpr float kEndTileDepth = 0.01f;

// The far end of a long map lies at 17.25.
constexpr MarbleConstants kMarble{.direction = MarbleController::Direction::left,
                                  .maxOut = 18,
                                  .shadowColor = Color::Grey(55),
                                  .shadowSide = RelocateShadow::Direction::up_right};

bool IsIce(const PNG_Map& map, int column, int row) {
    return row >= 0 && row < std::ssize(map) && column < std::ssize(map[0]) && map[size_t(row)][size_t(column)] == 'o';
}

int IceFrom(const PNG_Map& map, int column, int row) {
    return IsIce(map, column, row) ? 1 + IceFrom(map, column, row + 1) : 0;
}

}  // namespace

// The surface tile is solid for its whole stack. A wall that scrolls into the penguin overlaps it a little, and any
// seam in the wall would catch its jump.
void PNG_Tile::Become(bool top, bool endTile, int depth) {
    rig_.sr.sprite = rig_.iceSprites[size_t(top + 2 * endTile)];
    object().tag = top ? Tag::wall : Tag::prop;
    object().SetZ(endTile ? kEndTileDepth : 0);
    rig_.coll.SetEnabled(top);
    const float height = float(depth) * kSide;
    if (top) rig_.coll.SetShape(Box{kSide, height}, {0, (kSide - height) / 2});
}

void PNG_IceController::Update() {
    const Vec2 step{-difficulty_.speed * Time::Delta(), 0};
    for (const PNG_Tile* tile : tiles) {
        Object& ice = tile->object();
        if (!ice.ActiveSelf()) continue;
        ice.Move(step);
        if (ice.X() < kExit) Disable(ice);
    }
}

void PNG_IceSpawner::CreateInitialBatch() {
    for (float x = kFirstFloor.from; x <= kFirstFloor.to; x += kCell) PlaceTile({x, kBottomRow}, true, false, 1);
    firstMarble = true;
}

void PNG_IceSpawner::Update() {
    if (!Transitioning() && lastBlock->X() <= kJoin && !rig_.player.hit) CreateBatch();
}

void PNG_IceSpawner::CreateBatch() {
    const int number = RandomInt(rig_.difficulty.minTemplate, rig_.difficulty.maxTemplate + 1);
    marblesOnBatch = 0;
    CreateMap(kPNG_Templates[size_t(number - 1)]);
}

void PNG_IceSpawner::CreateMap(const PNG_Map& map) {
    const Vec2 corner{lastBlock->X(), kTopRow};
    for (int column = 0; column < std::ssize(map[0]); ++column) {
        for (int row = 0; row < std::ssize(map); ++row) {
            const Vec2 pos = corner + Vec2(column, -row) * kCell;
            if (const int depth = IceFrom(map, column, row); depth > 0) {
                PlaceTile(pos, !IsIce(map, column, row - 1), !IsIce(map, column + 1, row), depth);
            } else if (map[size_t(row)][size_t(column)] == 'x') {
                OfferMarble(pos);
            }
        }
    }
}

void PNG_IceSpawner::PlaceTile(Vec2 pos, bool top, bool endTile, int depth) {
    PNG_Tile* tile = rig_.tiles.Place(pos);
    if (!tile) return;
    lastBlock = &tile->object();
    tile->Become(top, endTile, depth);
}

// Each miss makes a marble likelier, until the map has two.
void PNG_IceSpawner::OfferMarble(Vec2 pos) {
    if (Chance(marbleChance) || firstMarble) {
        firstMarble = false;
        marbleChance = 0.5f;
        ++marblesOnBatch;
        kMarble.Place(pos, rig_.difficulty.speed);
    } else {
        marbleChance = marblesOnBatch >= 2 ? 0.1f : marbleChance + 0.1f;
    }
}

}  // namespace zomilo
