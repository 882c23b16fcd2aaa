#include "minigames/SQR/pinecones.h"

namespace zomilo {
namespace {

constexpr float kEdge = 4;
constexpr Range kEntryHeight{-7, -5};
// From a pinecone to its branch, for one that reaches to the right edge.
constexpr Vec2 kBranchOffset{2.125f, 0.0625f};

// The two of a pair hang side by side, or far apart.
float DrawGap() {
    const float n = Random(1, 8);
    return n <= 2 ? 1 : std::max(n, 5.0f);
}

}  // namespace

void SQR_PineconeController::OnDisable() {
    object().SetRotation(0);
    rb.settings.gravityScale = 0;
}

void SQR_PineconeSpawner::Start() {
    SetDifficultyParas();
    timer.MakeDue();
}

void SQR_PineconeSpawner::Update() {
    if (timer.Running(!rig_.player.hit && !Transitioning())) CreateBatch();
}

void SQR_PineconeSpawner::CreateBatch() {
    const float x = Random(-kEdge, kEdge);
    ActivateItem({x, Random(kEntryHeight)});
    if (rig_.difficulty.pinecone_max != 2) return;
    const float n = DrawGap();
    ActivateItem({std::clamp(x < 0 ? x + n : x - n, -kEdge, kEdge), Random(kEntryHeight)});
}

void SQR_PineconeSpawner::ActivateItem(Vec2 pos) {
    const SQR_PineconeController* pine = rig_.pinecones.Place(pos);
    if (!pine) return;
    const auto index = size_t(std::ranges::find(rig_.pinecones, pine) - rig_.pinecones.begin());
    Object& branch = rig_.branches[index].object();
    const float side = pos.x > 0 ? 1 : -1;
    branch.SetPosition(pos + kBranchOffset * Vec2{side, 1});
    branch.SetScaleX(-side);
    branch.SetActive(true);
}

}  // namespace zomilo
