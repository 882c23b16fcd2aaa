/*
 * Catches marbles that fall into the hole and moves the hole about the board. Contacts inside the
 * trigger reach OnTriggerStay, which decides whether a marble is caught and hands it to BallIn;
 * that disables the marble and passes progress on to the slots. ChangePosition only sets a bool of
 * the animator: the "out" clip shrinks the hole, and its closing event asks the board for a new
 * place. The hole then stays hidden until the bool is cleared.
 */
#include "prize/hole.h"

#include "core/global_control.h"
#include "prize/board.h"
#include "prize/board_designs.h"
#include "prize/lights.h"
#include "prize/look.h"
#include "prize/marbles.h"
#include "prize/progress_bar.h"
#include "shell/global_audio.h"
#include "shell/pause_controller.h"

namespace zomilo {
namespace {

using namespace prize;

const Sound marbleIn = MachineSound("marble-in");
const Sound holeMovement = MachineSound("hole-movement");

constexpr float kRadius = 0.3f;
// A marble this near the middle is caught whichever way it moves.
constexpr float kCoreRadius = kRadius * 0.25f;
// The clip, its tracks and its event share this time, so that the hole moves only once it has
// shrunk to nothing.
constexpr float kHideSeconds = 0.2f;

// Gives out stars steadily instead of in a burst: 16 a second for 0.7 s each keeps about 11 in the
// air. They wait for StartStarParticles.
ParticleSystem& AddStars(Object& hole) {
    ParticleSystem::Def stars = Sparks(kHole, 0, {2.5f, 4});
    stars.sprites = {kCabinetArt["star"]};
    stars.rate = 16;
    stars.size = {0.35f, 0.55f};
    stars.lifetime = 0.7f;
    stars.color = kWhite;
    stars.playOnEnable = false;
    return hole.Add<ParticleSystem>(std::move(stars));
}

// The face has its own animator, so that its squash and the body's growth and spin work on
// different objects and do not overwrite each other. "gulp" ends at the scale that "hungry" starts
// from, so the return shows no jump.
Animator& MakeFace(Object& body) {
    Object& halo = AddPart(body, kCabinetArt["halo"], kHole);
    AddClip(halo, {.length = 1.2f,
                   .loop = true,
                   .tracks = {track::Size(halo, {{0, 0.85f}, {0.6f, 1.1f, Ease::inOut}, {1.2f, 0.85f, Ease::inOut}})}});

    SpriteRenderer& renderer = SpawnSprite(body, {.order = kHole, .shadow = DropShadow{}});
    Object& face = renderer.object();
    constexpr Vec2 kWide{1.06f, 0.95f};
    constexpr Vec2 kTall{0.96f, 1.06f};
    return face.Add<Animator>({
        .states = {{.name = "hungry",
                    .length = 0.5f,
                    .loop = true,
                    .tracks = {track::Frames(renderer, {{0, kCabinetArt["hole"]}}),
                               track::Scale(face,
                                            {{0, kWide}, {0.25f, kTall, Ease::inOut}, {0.5f, kWide, Ease::inOut}})}},
                   {.name = "gulp",
                    .length = 0.3f,
                    .next = "hungry",
                    .tracks = {track::Frames(renderer, {{0, kCabinetArt["hole-gulping"]}}),
                               track::Scale(face, {{0, {1.5f, 1.2f}}, {0.12f, {1, 1.3f}}, {0.3f, kWide, Ease::out}})}}},
    });
}

}  // namespace

PCK_HoleController::PCK_HoleController()
    : animator(object().Add<Animator>()),
      holeParticleStars(AddStars(object())),
      body_(object().Spawn({.name = "Body"})),
      face_(MakeFace(body_)) {
    Collider& trigger = object().Add<Collider>({.shape = Circle{kRadius}, .trigger = true});
    // The trigger goes off as "out" begins, so a shrinking hole catches nothing, and comes on as
    // "in" begins.
    animator.Define({
        .states = {{.name = "hidden", .tracks = {track::Size(body_, {{0, 0}}), track::Enabled(trigger, {{0, false}})}},
                   {.name = "in",
                    .length = 0.3f,
                    .tracks = {track::Size(body_, {{0, 0}, {0.3f, 1, Ease::outBack}}),
                               track::Rotation(body_, {{0, -120}, {0.3f, 0, Ease::out}}),
                               track::Enabled(trigger, {{0, true}})}},
                   {.name = "out",
                    .length = kHideSeconds,
                    .next = "hidden",
                    .tracks = {track::Size(body_, {{0, 1}, {kHideSeconds, 0, Ease::inBack}}),
                               track::Rotation(body_, {{0, 0}, {kHideSeconds, 120, Ease::in}}),
                               track::Enabled(trigger, {{0, false}})},
                    .events = {{kHideSeconds, [this] { CallPlaceHoleRandom(); }}}}},
        .transitions = {{.from = "hidden", .to = "in", .when = {{"change_out", false}}},
                        {.from = "in", .to = "out", .when = {{"change_out", true}}}},
        .parameters = {{"change_out", true}},
    });
}

void PCK_HoleController::Awake() { PCK_holeController = this; }

void PCK_HoleController::Update() {
    if (globalControl->testmode && Input::Get().Released(KeyFor('z'))) PCK_slotsProgressController->AddProgress(false);
}

// previousCollisionY carries over from one contact to the next. With the hole at y 1, a marble
// seen at 1.1 and then at 0.85 is outside the core of 0.075 both times, and is still caught
// because it crossed from above. The starting value of -10 keeps a first contact from counting as
// a crossing for any hole above that height.
void PCK_HoleController::OnTriggerStay(const Contact& contact) {
    auto* marble = contact.other.Find<PCK_MarbleController>();
    if (!marble) return;
    const Vec2 hole = object().LocalPosition();
    const Vec2 at = contact.other.LocalPosition();
    // A fast marble can pass the middle between two steps.
    const bool crossed = previousCollisionY > hole.y && at.y < hole.y;
    if (glm::distance(hole, at) < kCoreRadius || crossed) {
        BallIn(*marble);
        PlayMarbleIn();
    } else {
        previousCollisionY = at.y;
    }
}

// The golden flag is read before Disable because it is still needed afterwards. If there is no
// burst to be had, the catch counts all the same. The light goes on before AddProgress, so
// goldenIndicator is already set when the progress is handled.
void PCK_HoleController::BallIn(PCK_MarbleController& marble) {
    const bool golden = marble.golden;
    if (MarbleParticlesController* burst = PCK_marbleCreator->GetMarbleParticles()) {
        burst->object().SetPosition(object().Position());
        burst->object().SetActive(true);
    }
    if (golden) PCK_goldenIndicatorController->LightOn();
    marble.Disable();
    ++captures;
    face_.Play("gulp");
    PCK_slotsProgressController->AddProgress(golden);
}

void PCK_HoleController::PlayMarbleIn() {
    if (!pauseController->inCinematic) globalAudio->Play(marbleIn, 1, Random(0.85f, 1.15f), object().X() * kPanPerUnit);
}

void PCK_HoleController::ChangePosition() {
    if (globalControl->storyLevel <= 0) return;
    animator.SetBool("change_out", true);
    globalAudio->Play(holeMovement, 1, 1, 0);
}

void PCK_HoleController::CallPlaceHoleRandom() {
    if (globalControl->storyLevel <= 0) return;
    const Vec2 before = object().LocalPosition();
    // The game state has moved it already, with the last prize of a jackpot.
    if (Vec2{globalControl->pachinkoHole[0], globalControl->pachinkoHole[1]} != before) {
        // Drawing at random here would lose the place already chosen.
        PCK_boardCreator->PlaceHole(false);
        return;
    }
    // A design that is not known has one place only.
    const bool canMove = !GetBoardDesign(globalControl->pachinkoDesign).holeRows.empty();
    // Draws again while the place is still the old one. The loop ends only on a changed position,
    // so a design with rows has to offer at least two places.
    do {
        PCK_boardCreator->PlaceHole(true);
    } while (canMove && object().LocalPosition() == before);
}

}  // namespace zomilo
