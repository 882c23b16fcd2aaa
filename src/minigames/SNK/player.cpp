/*
 * Turns a snake's head by quarters and makes the body follow without storing a path. Each frame
 * Play reads the input, tests the field's edges and moves the head, then the segments from neck to
 * tail. MovePart compares a segment with the piece before it, which has already moved in that
 * frame, so the loop has to run in this order. After a hit the pieces only drift with the sand,
 * until DoReset lays them out straight again.
 */
#include "minigames/SNK/player.h"

namespace zomilo {
namespace {

constexpr float kInputDelay = 0.5f;
constexpr float kEdge = 4.5f;
// It hurries against the sand, and holds back when it goes with it.
constexpr float kUpFactor = 1.25f;
constexpr float kDownDivisor = 1.5f;

constexpr float kShortLink = 0.125f;
constexpr float kLongLink = 0.25f;

const SoundEffect kMovementSound{Sound{"minigames/SNK/move"}, 0.6f};
const SoundEffect kHitSound{Sound{"minigames/SNK/hit"}, 0.9f};

// Every piece is turned by whole quarters, and unturned it heads up.
Vec2 HeadingOf(const Object& piece) { return Heading(piece.Rotation() + 90); }

// How far a segment is put behind its leader.
float SpacingOf(size_t index) {
    return index == 0 || index == SNK_PlayerController::kSegments - 1 ? kLongLink : kShortLink;
}

// Degrees towards a leader that has got that far to one side, or else behind; 0 while it has not.
float TurnTowards(const Object& segment, Vec2 leader, float distance) {
    // Sides are tried before behind. If a segment heads up and its leader is 0.125 to the right,
    // the turn of -90 makes the tested heading point right, the dot product is 0.125, and -90 is
    // returned.
    for (const float turn : {-90.0f, 90.0f, 180.0f}) {
        if (glm::dot(leader - segment.Position(), Heading(segment.Rotation() + 90 + turn)) >= distance) return turn;
    }
    return 0;
}

}  // namespace

SNK_PlayerController::SNK_PlayerController(Def def)
    : PlayerController(def.game, {.shake = 0.25f, .movementSound = kMovementSound, .hitSound = kHitSound}),
      rig_(std::move(def)) {}

void SNK_PlayerController::Play() {
    // DoReset leaves this alone, so the input delay holds at the scene's start and not after a
    // reset.
    initialTimer += Time::Delta();
    const bool directionChanged = ManageInput();
    ManegeBounds();
    Move(object());
    for (size_t index = 0; index < kSegments; ++index) MovePart(index, directionChanged && index == 0);
}

bool SNK_PlayerController::ManageInput() {
    const GlobalInput& input = *globalInput;
    if (!input.gameInputActive || (input.left && input.right) || hit || initialTimer < kInputDelay) return false;
    if (!input.leftDown && !input.rightDown) return false;
    object().Rotate(input.leftDown ? 90 : -90);
    PlayMoveSound();
    return true;
}

void SNK_PlayerController::ManegeBounds() {
    const Vec2 head = object().Position();
    if (head.y > kEdge) rig_.spawner.CreateFaceCactus(head);
    if (std::abs(head.x) > kEdge || std::abs(head.y) > kEdge) Hit();
}

// Every piece goes its own way at the head's pace.
void SNK_PlayerController::Move(Object& piece) const {
    // The head's direction sets one pace for the whole body, so that the links keep their length
    // round a corner. At the first level a climbing snake gains 2.75 * 1.25 - 1.75, about 1.69
    // units a second.
    const float climb = HeadingOf(object()).y;
    float speed = hit ? 0 : rig_.difficulty.playerSpeed;
    if (climb > 0) speed *= kUpFactor;
    if (climb < 0) speed /= kDownDivisor;
    piece.Move((HeadingOf(piece) * speed - Vec2{0, rig_.difficulty.scroll}) * Time::Delta());
}

void SNK_PlayerController::MovePart(size_t index, bool directionChanged) const {
    Object& segment = *rig_.segments[index];
    const Vec2 leader = index == 0 ? object().Position() : rig_.segments[index - 1]->Position();
    Move(segment);
    const float turn = TurnTowards(segment, leader, index == 0 ? kLongLink : kShortLink);
    if (turn == 0 && !directionChanged) return;
    segment.Rotate(turn);
    // Uses the new heading: a neck at (0, 0.27) with the head at (0.25, 0.25) turns right and is
    // put at (0, 0.25), which undoes what it overshot.
    segment.SetPosition(leader - HeadingOf(segment) * SpacingOf(index));
}

void SNK_PlayerController::OnTriggerEnter(const Contact& contact) {
    if (contact.other.tag == Tag::enemy) Hit();
}

void SNK_PlayerController::Hit() {
    TakeHit([this] {
        screenShakeRemainingTime = 0.3f;
        PlayHitSound();
        rig_.coll.SetEnabled(false);
        ShowEffect(rig_.hitParticles, Position());
        rig_.moveParticles.Stop();
        for (SkinLayer* look : rig_.looks) look->ShowHit(HitColor());
    });
}

void SNK_PlayerController::DoReset() {
    object().SetRotation(0);
    object().SetLocalPosition({});
    hit = false;
    rig_.coll.SetEnabled(true);
    rig_.hitParticles.SetActive(false);
    rig_.moveParticles.Play();
    // The tail ends up 0.25 + 7 * 0.125 + 0.25 = 1.375 below the head.
    float y = 0;
    for (size_t index = 0; index < kSegments; ++index) {
        y -= SpacingOf(index);
        rig_.segments[index]->SetRotation(0);
        rig_.segments[index]->SetLocalPosition({0, y});
    }
    for (SkinLayer* look : rig_.looks) look->Restore();
}

}  // namespace zomilo
