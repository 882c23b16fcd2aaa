/*
 * Moves the marbles of the machine's board from pool to play and back. The creator hands out an
 * inactive marble with its picture and golden flag already set; once it is active, every fixed
 * step caps its fall, kicks it when it stalls and takes it away below the board. Contacts either
 * play a sound or end the marble's run. A marble that touches the net is credited to the stock
 * that the input controller keeps, and a golden one to the global count as well.
 */
#include "prize/marbles.h"

#include "core/global_control.h"
#include "prize/launchers.h"
#include "prize/look.h"
#include "runs/marble_creator.h"
#include "shell/global_audio.h"
#include "shell/pause_controller.h"

namespace zomilo {
namespace {

using namespace prize;

const Sound pinHit = MachineSound("pin-hit");
const Sound marbleHit = MachineSound("marble-hit");
const Sound marbleOut = MachineSound("marble-out");

constexpr int marblePooledAmount = 30;
constexpr int marbleParticlesPooledAmount = 4;

constexpr float kRadius = 0.23f;
// The minigames' marble is a little larger.
constexpr float kPictureScale = 0.74f;
// The launch speeds need this much gravity to come down on the board and not beyond it.
constexpr float kGravityScale = 4;
constexpr float kRestitution = 0.55f;
constexpr float kFriction = 0.05f;

// In the board's frame, half a unit below the counter.
constexpr float kOutY = -4.5f;
// Units a second.
constexpr float kFastestFall = 22;
// A marble that moves less than this in a step is at rest.
constexpr float kRestDistance = 0.05f;
// Seconds before a kick.
constexpr float kLongestRest = 1;
constexpr float kLongestLife = 7;

// Silent during a cinematic. Volume and pitch are drawn anew for each sound, so a stream of hits
// does not repeat one identical noise, and `x` in units becomes the pan.
void PlayQuietly(const Sound& clip, float highestPitch, float x) {
    if (pauseController->inCinematic) return;
    const float volume = Random(0.75f, 1.25f);
    globalAudio->PlayLowPriority(clip, volume, Random(0.85f, highestPitch), x * kPanPerUnit);
}

PCK_MarbleController& MakeMarble(Object& board) {
    return board.Spawn({.name = "Marble", .tag = Tag::marble}).Add<PCK_MarbleController>();
}

MarbleParticlesController& MakeBurst(Object& board) {
    return board.Spawn({.name = "Burst"}).Add<MarbleParticlesController>();
}

}  // namespace

PCK_MarbleController::PCK_MarbleController()
    : rb(object().Add<Body>({.gravityScale = kGravityScale})),
      renderer(SpawnSprite(object(), {.order = kMarbles, .shadow = DropShadow{}})) {
    // The collider sits on the marble itself and the picture on a child, so the picture's scale
    // below leaves the radius as it is.
    object().Add<Collider>({.shape = Circle{kRadius}, .friction = kFriction, .restitution = kRestitution});
    renderer.object().SetScale(kPictureScale);
}

void PCK_MarbleController::FixedUpdate() {
    timer2 += Time::kStep;
    // Leaving clears both timers and deactivates the object, so the rest of the step must not
    // touch them again.
    if (object().LocalPosition().y < kOutY) return Leave();
    WatchForRest();
    if (timer2 > kLongestLife) {
        Jump();
        // Only part of the time is taken back: a marble that is still in play is kicked again
        // after 0.5 to 2 seconds, not after another seven.
        timer2 -= Random(0.5f, 2);
    }
    // Comes after the kicks and limits the fall alone: -30 becomes -22, while a rise of 10 stays.
    rb.velocity.y = std::max(rb.velocity.y, -kFastestFall);
}

void PCK_MarbleController::WatchForRest() {
    const Vec2 now = object().LocalPosition();
    // The exchange stores the new position and yields the old one, so this is the distance of a
    // single step. One step of real movement starts the count of rest from zero.
    if (glm::distance(std::exchange(pos, now), now) >= kRestDistance) {
        timer = 0;
    } else if (timer > kLongestRest) {
        Jump();
        timer = 0;
    } else {
        timer += Time::kStep;
    }
}

// Replaces the velocity instead of adding to it, so the kick is equally strong whatever the marble
// was doing.
void PCK_MarbleController::Jump() { rb.velocity = Vec2{Random(-5, 5), Random(3, 10)}; }

void PCK_MarbleController::ManageCollision(const Contact& collision) {
    const Object& other = collision.other;
    // A marble that rattles against one pin sounds once; the same pin is heard again only after
    // another has been hit.
    if (other.tag == Tag::enemy && &other != lastCollision) {
        lastCollision = &other;
        PlayPinHit();
    } else if (other.tag == Tag::wall) {
        // When two marbles meet, the upper one makes the sound, so a knock reported to both is
        // heard once, or twice if they are exactly level.
        Leave();
    } else if (other.tag == Tag::marble && other.Y() <= object().Y()) {
        PlayMarbleHit();
    }
}

void PCK_MarbleController::Leave() {
    PlayOut();
    Disable();
}

// Leaves no trace for the next use. The scale is that of the whole marble; the picture's own was
// set once in the constructor and stays.
void PCK_MarbleController::Disable() {
    timer = 0;
    timer2 = 0;
    golden = false;
    object().SetScale(1);
    object().SetActive(false);
}

void PCK_MarbleController::PlayPinHit() { PlayQuietly(pinHit, 1.15f, object().X()); }

void PCK_MarbleController::PlayOut() { PlayQuietly(marbleOut, 1.15f, 0); }

void PCK_MarbleController::PlayMarbleHit() { PlayQuietly(marbleHit, 1.25f, object().X()); }

PCK_MarbleCreator::PCK_MarbleCreator()
    : marbles(object(), marblePooledAmount, MakeMarble),
      marbleParticles(object(), marbleParticlesPooledAmount, MakeBurst) {}

void PCK_MarbleCreator::Awake() { PCK_marbleCreator = this; }

PCK_MarbleController* PCK_MarbleCreator::GetMarble(bool golden) {
    PCK_MarbleController* marble = marbles.FirstFree();
    if (!marble) return nullptr;
    marbleCreator->PickSpritePCK(marble->renderer, golden);
    marble->golden = golden;
    return marble;
}

MarbleParticlesController* PCK_MarbleCreator::GetMarbleParticles() {
    MarbleParticlesController* burst = marbleParticles.FirstFree();
    if (!burst) return nullptr;
    // What the last use left behind is cleared as the burst is handed out, not as it ends.
    burst->timer = 0;
    burst->object().SetScale(1);
    return burst;
}

void PCK_LostBallColliderController::OnTriggerEnter(const Contact& contact) {
    const auto* marble = contact.other.Find<PCK_MarbleController>();
    // The player has left the board, and the exit has settled the stock: what is still on it is spent.
    if (!marble || pauseController->exiting) return;
    // A golden marble counts twice over: in its own total and in the ordinary stock below.
    if (marble->golden) ++globalControl->goldenMarbles;
    ++PCK_inputController->marblesRemaining;
    ++PCK_inputController->visualMarblesRemaining;
    PCK_inputController->UpdateMarblesCounter();
}

}  // namespace zomilo
