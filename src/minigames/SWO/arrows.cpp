#include "minigames/SWO/arrows.h"

namespace zomilo {
namespace {

constexpr float rotationSpeed = 10;

// Everything starts on a square this far from the middle. At its sides, containers may start lower than arrows.
constexpr float kEntry = 5;
constexpr Range kArrowHeights{0, kEntry};
constexpr Range kContainerHeights{-3.375f, kEntry};
// What comes from a side has the shorter way, and flies at this part of the speed.
constexpr float kSidePace = 0.75f;
constexpr int kLongestCombo = 3;

}  // namespace

void SWO_ArrowController::FixedUpdate() {
    if (hit) return;
    Fly();
    const Vec2 toTarget = rig_.target.Position() - object().Position();
    const Vec2 up = Lerp(Heading(object().Rotation() + 90), toTarget, rotationSpeed * Time::kStep);
    object().SetRotation(AngleOf(up) - 90);
}

void SWO_ArrowController::OnTriggerEnter(const Contact& contact) {
    if (contact.other.tag == Tag::bullet && !hit) Cut();
}

void SWO_ArrowSpawner::SetDifficultyParas() {
    timer = {.frequency = rig_.difficulty.arrowFrequency, .timer = 0.5f * rig_.difficulty.arrowFrequency};
    arrowSpeed = rig_.difficulty.arrowSpeed;
}

void SWO_ArrowSpawner::Update() {
    if (!rig_.player.hit && !Transitioning() && timer.Running()) CreateBatch();
}

void SWO_ArrowSpawner::CreateBatch() {
    lastArrow = NextSector();
    if ((Chance(0.5f) && arrowCombo <= kLongestCombo) || doubleItem) {
        CreateArrow(lastArrow);
        ++arrowCombo;
        doubleItem = false;
        return;
    }
    arrowCombo = 0;
    doubleItem = Chance(0.5f);
    if (!doubleItem || Chance(0.25f)) {
        CreateContainer(lastArrow);
    } else {
        CreateArrow(lastArrow);
        CreateMarbleCompanion();
    }
}

SWO_ArrowSpawner::Sector SWO_ArrowSpawner::NextSector() const {
    const bool down = lastArrow == right || (lastArrow != left && Chance(0.5f));
    return Sector(lastArrow + (down ? -1 : 1));
}

// At least two sectors away, so that the sword can take the arrow and spare the marble.
void SWO_ArrowSpawner::CreateMarbleCompanion() const {
    switch (lastArrow) {
        case left: return CreateContainer(Chance(0.5f) ? topRight : right);
        case topLeft: return CreateContainer(right);
        case topRight: return CreateContainer(left);
        case right: return CreateContainer(Chance(0.5f) ? left : topLeft);
    }
}

void SWO_ArrowSpawner::CreateArrow(Sector sector) const {
    if (SWO_ArrowController* arrow = rig_.arrows.Place(DrawPlace(sector, kArrowHeights))) {
        arrow->moveSpeed = SpeedFrom(sector);
    }
}

void SWO_ArrowSpawner::CreateContainer(Sector sector) const {
    rig_.marbleSpawner.CreateMarble(SpeedFrom(sector), DrawPlace(sector, kContainerHeights));
}

Vec2 SWO_ArrowSpawner::DrawPlace(Sector sector, Range sideHeights) {
    const float side = sector <= topLeft ? -kEntry : kEntry;
    return sector == left || sector == right ? Vec2{side, Random(sideHeights)} : Vec2{Random(0, side), kEntry};
}

float SWO_ArrowSpawner::SpeedFrom(Sector sector) const {
    return sector == left || sector == right ? kSidePace * arrowSpeed : arrowSpeed;
}

}  // namespace zomilo
