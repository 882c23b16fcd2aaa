#include "minigames/ZIP/trees.h"

namespace zomilo {
namespace {

constexpr float kFirstDepth = 5;
// Units of depth a second.
constexpr float kApproach = 0.01f;

constexpr Range kWidth{-4, 4};
constexpr Range kRowHeight{6.5f, 7.5f};
constexpr Range kInitialHeight{2, 4};
// Between the trees of a row, as drawn and at the least.
constexpr float kGap = 2;
constexpr float kLeastGap = 1.5f;

// A tree stands well inside the field or right at its edge, so that it is plain whether there is a way past.
float RemoveEdgeUncertainty(float x) { return SnapToEdge(x, 2.75f, 3.5f); }

// At least that far from the middle, on either side.
float AwayFromTheMiddle(float distance) { return Chance(0.5f) ? Random(distance, 4) : Random(-4, -distance); }

float RightOf(float x, float farthest) { return std::max(Random(x + kGap, farthest), x + kLeastGap); }

}  // namespace

void ZIP_TreeController::OnEnable() { object().SetZ(kFirstDepth); }

void ZIP_TreeController::Update() { object().SetZ(object().Z() - kApproach * Time::Delta()); }

void ZIP_TreeSpawner::Start() {
    SetDifficultyParas();
    CreateInitialBatch();
    timer.MakeDue();
}

void ZIP_TreeSpawner::Update() {
    if (timer.Running(!rig_.player.hit && !Transitioning())) CreateBatch();
}

void ZIP_TreeSpawner::CreateInitialBatch() {
    const float first = Plant(Random(kWidth), kInitialHeight);
    if (rig_.difficulty.tree_max < 2) return;
    Plant(first > 1 ? Random(-4, -0.5f) : (first < -1 ? Random(0.5f, 4) : AwayFromTheMiddle(2.5f)), kInitialHeight);
}

void ZIP_TreeSpawner::CreateBatch() {
    const int maxItems = rig_.difficulty.tree_max;
    if (maxItems == 1) {
        Plant(Random(kWidth), kRowHeight.from);
    } else if (maxItems == 2 || Chance(0.75f)) {
        CreatePair();
    } else {
        CreateRowOfThree();
    }
}

void ZIP_TreeSpawner::CreatePair() {
    const float first = Plant(Random(kWidth), kRowHeight);
    const float second =
        first > 0 ? Random(-4, first - kGap) : (first < 0 ? Random(first + kGap, 4) : AwayFromTheMiddle(kGap));
    Plant(second, {6.5f, 8.5f});
}

void ZIP_TreeSpawner::CreateRowOfThree() {
    const float left = Plant(Random(-4, -1.5f), kRowHeight);
    const float middle = Plant(RightOf(left, 1.5f), kRowHeight);
    Plant(RightOf(middle, 4), kRowHeight);
}

float ZIP_TreeSpawner::Plant(float x, Range height) {
    const Vec2 pos{RemoveEdgeUncertainty(x), Random(height)};
    rig_.trees.Place(pos);
    return pos.x;
}

}  // namespace zomilo
