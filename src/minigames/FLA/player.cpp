/*
 * Walks the flamingo to the left, one leg at a time, while the beach carries it to the right. A
 * step passes through flags: moving while the free leg stretches, stepping while it comes down,
 * then advancing while the body glides after the planted foot and resetting while the leg left
 * behind folds. Hopping is a separate way to the right that starts only when no step is under way.
 * Play reads the keys first, then moves, and checks last whether the bird is lost.
 */
#include "minigames/FLA/player.h"

namespace zomilo {
namespace {

// A stretch that gets this far comes down by itself.
constexpr float kFarthestStretch = -4;
// A far end has landed at this height, and its foot is then held at that.
constexpr float kLandingHeight = -2.93f;
constexpr float kPlantedHeight = -3;
// The bird is lost beyond this, which shows at that.
constexpr float kOutOfScreen = 6.5f;
constexpr float kRightEdge = 4;

// What the timers gain in a second.
constexpr float kGlideRate = 5;
constexpr float kFoldRate = 10;
constexpr float kHopRate = 20;
// Sixteenths of a unit a second.
constexpr float kFoldShrinking = 500;

constexpr float kHopSpeed = 4;
// At the top of a hop.
constexpr float kHopHeight = 3.1f;
constexpr float kHopLegLength = 35;

struct LegColors {
    Color nearLeg;
    Color farLeg;
};
constexpr LegColors kPinkLegs{{255, 69, 74}, {164, 71, 72}};
constexpr LegColors kDarkLegs{Color::Grey(50), Color::Grey(30)};
constexpr LegColors kGreyLegs{Color::Grey(120), Color::Grey(95)};
constexpr LegColors kRedLegs{{211, 1, 1}, {133, 1, 1}};
constexpr LegColors kGoldenLegs{{255, 207, 46}, {153, 119, 0}};
// By skin, and last the plain look.
constexpr std::array kLegColors{kPinkLegs, kDarkLegs, kDarkLegs, kDarkLegs,   kGreyLegs,
                                kPinkLegs, kRedLegs,  kDarkLegs, kGoldenLegs, kPinkLegs};

const SoundEffect kStretchSound{Sound{"minigames/FLA/stretch"}, {0.9f, 1.1f}};
const SoundEffect kStepSound{Sound{"minigames/FLA/step"}, 0.9f};
const SoundEffect kHopSound{Sound{"minigames/FLA/step"}, 0.3f};
const SoundEffect kHitSound{Sound{"minigames/FLA/hit"}};
// Seconds of its clip after which the stretch sounds again.
constexpr float kStretchRepeat = 0.1f;

}  // namespace

FLA_PlayerController::FLA_PlayerController(Def def)
    : PlayerController(def.game, {.shake = 0.75f, .hitSound = kHitSound}), rig_(def) {
    ResetPose();
}

void FLA_PlayerController::Begin() {
    // The index is not checked, so skin has to lie between 0 and 9.
    const LegColors& colors = kLegColors[size_t(skin)];
    for (SpriteRenderer* limb : rig_.leftLeg.limbs) limb->color = colors.nearLeg;
    for (SpriteRenderer* limb : rig_.rightLeg.limbs) limb->color = colors.farLeg;
}

void FLA_PlayerController::Play() {
    ManageInput();
    MovePlayer();
    if (hopping) Hop();
    HitIfOut();
}

void FLA_PlayerController::ManageInput() {
    const GlobalInput& input = *globalInput;
    if (!input.gameInputActive || hit) return;
    if (moving) {
        if (input.left) {
            StretchLeg();
        } else if (!stepping) {
            // Letting go of the key brings the leg down. The test on stepping keeps destinyX from
            // being taken again in each later frame.
            BeginLowering();
        }
    } else if (!advancing) {
        if (HeldDirection() < 0 && !resetting) moving = true;
        if (HeldDirection() > 0) hopping = true;
    }
}

void FLA_PlayerController::StretchLeg() {
    PlayStretchSound();
    if (FreeLeg().foot.X() > kFarthestStretch) {
        FreeLeg().Grow();
    } else {
        BeginLowering();
    }
}

void FLA_PlayerController::BeginLowering() {
    stepping = true;
    // The leg swings as it comes down, so the x to land on is fixed at the moment of release.
    destinyX = FreeLeg().FarEnd().x;
}

void FLA_PlayerController::MovePlayer() {
    // Body, start of the glide and landing point all drift by the same amount, which keeps the
    // last two fixed to the beach; leave one out and the foot would slide over the sand. destinyV
    // needs no drift, as Glide works it out anew in each frame.
    const float drift = rig_.difficulty.scroll_speed * Time::Delta();
    object().Move({drift, 0});
    flamingoV.x += drift;
    destinyX += drift;

    if (stepping) {
        if (FreeLeg().FarEnd().y > kLandingHeight) {
            FreeLeg().LowerAt(destinyX);
        } else {
            Land();
        }
    } else if (!hit) {
        if (resetting) ResetLeg();
        // Glide places both feet itself. MatchLegsAndKnees is passed over, since it would put the
        // planted foot back at the end of the leg.
        if (advancing) return Glide();
    }
    MatchLegsAndKnees();
}

void FLA_PlayerController::Land() {
    kStepSound.PlayUnlessTransitioning(FreeLeg().foot.X());
    ShowEffect(rig_.sand, {destinyX, kPlantedHeight});
    rig_.animator.Play("land");
    moving = stepping = false;
    // Glide and fold start together, and both work on the same pair of legs until the glide ends.
    advancing = resetting = true;
    flamingoV = object().Position();
    destinyV = {DestinyOfBody(), flamingoV.y};
}

// The free leg's foot stays planted, and the leg follows the body until it stands upright.
void FLA_PlayerController::Glide() {
    // The position is worked out from the start of the glide and not added to, so it replaces the
    // drift just applied to the body; the drift counts through flamingoV instead.
    object().SetPosition(Lerp(flamingoV, destinyV, stepTimer));
    destinyV.x = DestinyOfBody();
    stepTimer += kGlideRate * Time::Delta();

    StandingLeg().MatchFoot();
    FreeLeg().foot.SetPosition({destinyX, kPlantedHeight});
    // The foot sits 0.0625 to the right of the far end, so the leg aims that much further left.
    FreeLeg().Reach({destinyX - FLA_Leg::kFootOffset.x, kPlantedHeight});
    // Walking goes to the left, so the glide is over once x is no longer greater than the goal.
    if (object().X() > destinyV.x) return;

    // This has to come before left is switched, because from then on FreeLeg means the other leg.
    FreeLeg().Stand();
    advancing = false;
    left = !left;
    stepTimer = 0;
}

// Folds the leg the bird has just left. The turn takes about 0.1 seconds against about 0.2 for the
// glide, so it is normally done before the legs swap roles; a slower fold would go on with the
// wrong leg. The length goes from 37 to 10 in about 0.054 seconds, well within the turn.
void FLA_PlayerController::ResetLeg() {
    if (resetTimer >= 1) {
        resetting = false;
        resetTimer = 0;
        return;
    }
    resetTimer += kFoldRate * Time::Delta();
    FLA_Leg& leg = StandingLeg();
    leg.shin.SetRotation(Lerp(0.0f, FLA_Leg::kFoldedAngle, resetTimer));
    leg.SetLength(std::max(leg.Length() - kFoldShrinking * Time::Delta(), FLA_Leg::kFoldedLength));
}

void FLA_PlayerController::MatchLegsAndKnees() {
    rig_.leftLeg.MatchFoot();
    rig_.rightLeg.MatchFoot();
}

void FLA_PlayerController::Hop() {
    object().SetPosition({object().X() + kHopSpeed * Time::Delta(), Lerp(kStart.y, kHopHeight, hopTimer)});
    StandingLeg().SetLength(Lerp(FLA_Leg::kStandingLength, kHopLegLength, hopTimer));

    // The timer needs 0.05 seconds up and as long down, so one hop lasts about 0.1 seconds and
    // gains some 0.4 units besides the drift.
    hopTimer = MoveTowards(hopTimer, hopUp ? 1 : 0, kHopRate * Time::Delta());
    if (hopUp) {
        hopUp = hopTimer < 1;
    } else if (hopTimer == 0) {
        kHopSound.PlayUnlessTransitioning(FreeLeg().foot.X());
        hopUp = true;
        // The key is looked at only on landing: a hop once begun runs to its end, and holding the
        // key strings hops together.
        hopping = globalInput->right && !hit;
    }
    MatchLegsAndKnees();
}

void FLA_PlayerController::HitIfOut() {
    // A bird in the middle of a step is spared, so a step begun beyond the limit can still bring
    // it back.
    if (!moving && !advancing && object().X() > kOutOfScreen) ManageHit(rig_.exitParticles, {kRightEdge, 0});
}

void FLA_PlayerController::TreadOn(const Object& shell) {
    // A shell harms only a leg on its way down or a hopping bird; one that stands or glides is
    // left alone.
    if (stepping || hopping) ManageHit(rig_.hitParticles, shell.Position());
}

void FLA_PlayerController::ManageHit(Object& effect, Vec2 where) {
    TakeHit([&] {
        ShowEffect(effect, where);
        // These flags drop a half-finished step. Hopping is not among them, so Hop can still bring
        // the bird back to the ground.
        moving = stepping = advancing = false;
        FreeLeg().SetLength(FLA_Leg::kFoldedLength);
        rig_.look.ShowHit();
        rig_.animator.Play("hit");
        screenShakeRemainingTime = 0.3f;
        PlayHitSound();
    });
}

void FLA_PlayerController::ResetPose() {
    rig_.leftLeg.Stand();
    rig_.rightLeg.Fold();
    MatchLegsAndKnees();
    resetTimer = stepTimer = 0;
    // left has to be false here, to go with the left leg standing and the right one folded as the
    // free leg.
    resetting = left = moving = stepping = advancing = false;
}

void FLA_PlayerController::ResetPlayer() {
    object().SetX(kStart.x);
    ResetPose();
    rig_.look.Restore();
    rig_.animator.Play("stand");
    rig_.hitParticles.SetActive(false);
    rig_.exitParticles.SetActive(false);
    hit = false;
}

void FLA_PlayerController::PlayStretchSound() {
    // StretchLeg calls this in every frame while the key is held. The sound starts again only once
    // the last one has played for 0.1 seconds, or when there is no last one.
    if (const AudioSource* last = stretchSound.Source(); last && last->Seconds() < kStretchRepeat) return;
    stretchSound = kStretchSound.PlayUnlessTransitioning(FreeLeg().foot.X());
}

}  // namespace zomilo
