#include "minigames/SPR/nails.h"

namespace zomilo {
namespace {

constexpr float kEntryHeight = -5;
constexpr float kExitHeight = 6;

constexpr float kStraightChance = 0.7f;
// Straight nails come alone as a rule, and bent ones in pairs. This is the chance of that, where the level allows both.
constexpr float kUsualChance = 0.6f;

// From the middle of the field to the middle of a nail. One that is bent up reaches less far alone: it is a hook.
constexpr Range kSingleOffset{1.5f, 3};
constexpr Range kHookOffset{2, 3};
constexpr Range kPairOffset{1.5f, 5};
// Between the middles of a pair.
constexpr Range kPairDistance{7, 8};

const SoundEffect kKnock{Sound{"minigames/SPR/knock"}, {0.75f, 1}};

}  // namespace

void SPR_NailController::Update() {
    rb.velocity = {0, difficulty_.scrollSpeed};
    if (object().Y() > kExitHeight) object().SetActive(false);
}

void SPR_NailController::OnCollisionEnter(const Contact&) { kKnock.Play(object().X()); }

void SPR_NailSpawner::Update() {
    if (timer.Running(!Transitioning())) SpawnNail();
}

void SPR_NailSpawner::SpawnNail() const {
    const bool straight = !rig_.difficulty.bentNails || Chance(kStraightChance);
    const bool usual = !rig_.difficulty.doubleNails || Chance(kUsualChance);
    if (straight == usual) {
        SpawnSingle(straight);
    } else {
        SpawnPair(straight);
    }
}

void SPR_NailSpawner::SpawnSingle(bool straight) const {
    const Side side = Chance(0.5f) ? left : right;
    if (straight) {
        PlaceStraight(side, float(side) * Random(kSingleOffset));
    } else {
        const bool up = Chance(0.5f);
        PlaceBent(side, up, float(side) * Random(up ? kHookOffset : kSingleOffset));
    }
}

void SPR_NailSpawner::SpawnPair(bool straight) const {
    const auto place = [&](Side side, float x) {
        return straight ? PlaceStraight(side, x) : PlaceBent(side, Chance(0.5f), x);
    };
    const float x = -Random(kPairOffset);
    if (place(left, x)) place(right, std::min(x + Random(kPairDistance), kPairOffset.to));
}

bool SPR_NailSpawner::PlaceStraight(Side side, float x) const {
    const SPR_NailController* nail = rig_.straightNails.Place({x, kEntryHeight});
    if (nail) nail->object().SetScaleX(side == left ? 1 : -1);
    return nail != nullptr;
}

bool SPR_NailSpawner::PlaceBent(Side side, bool up, float x) const {
    const Nails& upward = side == left ? rig_.bentUpLeftNails : rig_.bentUpRightNails;
    const Nails& downward = side == left ? rig_.bentDownLeftNails : rig_.bentDownRightNails;
    return (up ? upward : downward).Place({x, kEntryHeight}) != nullptr;
}

}  // namespace zomilo
