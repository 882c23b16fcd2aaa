/*
 * Assembles the whole scene out of objects and components, and holds the geometry of the rails,
 * the drain and the bulbs. BuildPrizeMachine makes the camera and the board first, because later
 * parts take them by reference: the battle gets the camera's animator, the dispenser gets the
 * board. Nothing is returned or kept here; the parts live on in the scene. What is attached to the
 * board moves with it, while the marquee, the camera and the cinematics hang directly from the
 * scene.
 */
#include "prize/scene.h"

#include "prize/board.h"
#include "prize/cinematics.h"
#include "prize/counter.h"
#include "prize/dispenser.h"
#include "prize/hole.h"
#include "prize/launchers.h"
#include "prize/lights.h"
#include "prize/marbles.h"
#include "prize/progress_bar.h"
#include "prize/rank.h"
#include "prize/reel_clips.h"
#include "prize/refill.h"
#include "prize/visit.h"
#include "shell/stage.h"

namespace zomilo {
namespace {

using namespace prize;

constexpr Color kBackground{188, 104, 0, 255};

// The face of the right rail, from far above the view down to the drain.
constexpr Vec2 kRail[] = {{4.15f, 8},    {4.15f, 0},      {3.9f, -1}, {3.3f, -2.05f},
                          {2.5f, -2.9f}, {1.55f, -3.55f}, {1.55f, -5}};
// Shared by the solid pieces and the net, so that the net begins exactly where the rail ends.
constexpr float kRailBackX = 5.5f;
constexpr float kDrainY = -4.4f;

constexpr Vec2 kRailBulbs[] = {{4.25f, 2.95f},  {4.25f, 2.4f},   {4.25f, 0.55f},  {4.25f, 0},
                               {4.12f, -0.53f}, {3.99f, -1.04f}, {3.69f, -1.58f}, {3.38f, -2.11f},
                               {2.97f, -2.55f}, {2.56f, -2.98f}, {2.1f, -3.29f}};
constexpr Vec2 kMarqueeBulbs[] = {{1.4f, 3.44f},  {1.88f, 3.44f}, {2.36f, 3.44f}, {2.84f, 3.44f},
                                  {3.32f, 3.44f}, {3.8f, 3.44f},  {4.28f, 3.44f}, {4.76f, 3.44f}};

// T can't be deduced and is named at each call. The position is a plain Vec2, so callers may pass
// {} for the parent's origin. The remaining arguments go to T's constructor.
template <class T, class... Args>
T& Mount(Object& parent, std::string name, Vec2 position, Args&&... args) {
    return parent.Spawn({.name = std::move(name), .position = position}).Add<T>(std::forward<Args>(args)...);
}

Animator& MakeCamera(Object& scene) {
    Camera& camera = AddStage(scene, kBackground, kViewCenter).camera;
    // As close to the reels as the marquee's top allows.
    constexpr float kCloseSize = 1.3f;
    // Centre plus size gives the same sum at both ends of the zoom. As both are blended by the
    // same closeness, the top edge of the view stays put all the way and only the bottom edge
    // moves.
    constexpr float kCloseY = kViewCenter.y + kViewSize - kCloseSize;
    const auto zoom = [&camera](std::string name, Curve<float> closeness) -> Animator::State {
        // Closeness 0 is the full view and 1 the close one. The track keeps its own copy of the
        // curve, because the parameter is gone once this lambda returns. "zoom out" begins at 1,
        // so it fits only after a finished "zoom in".
        return {.name = std::move(name),
                .length = closeness.Length(),
                .tracks = {[&camera, closeness](float time) {
                    camera.size = Lerp(kViewSize, kCloseSize, closeness.Evaluate(time));
                    camera.object().SetY(Lerp(kViewCenter.y, kCloseY, closeness.Evaluate(time)));
                }}};
    };
    return camera.object().Add<Animator>(
        {.states = {zoom("idle", {{0, 0}}), zoom("zoom in", {{0, 0}, {1, 1, Ease::inOut}}),
                    zoom("zoom out", {{0, 1}, {0.9f, 0, Ease::inOut}})}});
}

// `side` is -1 on the left.
void AddFlank(Object& board, float side) {
    // The negative scale mirrors everything below, art, colliders and net alike, so all of it is
    // written for the right side only.
    Object& flank = board.Spawn({.name = "Flank", .scale = {side, 1}});
    AddPart(flank, kCabinetArt["flank"], kFrame);
    // Starts at 1 because each piece needs two neighbouring points: seven points make six pieces.
    // A piece runs from the face straight back to kRailBackX, and its bottom edge is the next
    // one's top edge, which leaves no gap between them.
    for (size_t i = 1; i < std::size(kRail); ++i) {
        const Vec2 top = kRail[i - 1];
        const Vec2 bottom = kRail[i];
        flank.Add<Collider>({.shape = Polygon{{top, bottom, {kRailBackX, bottom.y}, {kRailBackX, top.y}}}});
    }
    constexpr Box kNet{2, 30};
    // Covers x from 5.5 to 7.5 and y from -15 to 15, well past both ends of the rail. As a trigger
    // it reports marbles without stopping them.
    Object& net = flank.Spawn({.name = "Net", .position = {kRailBackX + kNet.width / 2, 0}});
    net.Add<Collider>({.shape = kNet, .trigger = true});
    net.Add<PCK_LostBallColliderController>();
}

// All that slides up for the prizes.
Object& MakeBoard(Object& scene) {
    Object& board = scene.Spawn({.name = "Board"});
    board.Add<PCK_BoardCreator>();
    Mount<PCK_HoleController>(board, "Hole", {});
    board.Add<PCK_MarbleCreator>();
    for (float side : {-1.0f, 1.0f}) AddFlank(board, side);
    // The centre lies half the box's height below kDrainY, so the top face is at -4.4. The box
    // reaches 2 to each side and the rails stand at 1.55 there, so they overlap and close the
    // corners.
    board.Spawn({.name = "Drain", .tag = Tag::wall, .position = {0, kDrainY - 0.5f}})
        .Add<Collider>({.shape = Box{4, 1}});
    board.Add<PCK_ChaseLights>(kRailBulbs, kFrame);
    board.Add<PCK_InputController>();

    // The power indicators slide between the two.
    SpawnSprite(board, {.sprite = kCabinetArt["apron-back"], .order = kApron}, {}, 1);
    AddPart(board, kCabinetArt["apron"], kApron);
    Mount<PCK_CounterController>(board, "Counter", kCounterAt);
    return board;
}

void MakeMarquee(Object& scene, Animator& camera) {
    Object& marquee = scene.Spawn({.name = "Marquee"});
    AddPart(marquee, kCabinetArt["marquee-back"], kMarqueeBack);
    AddPart(marquee, kCabinetArt["marquee"], kMarquee);
    marquee.Add<PCK_ChaseLights>(kMarqueeBulbs, kMarquee);
    Mount<PCK_SlotsProgressController>(marquee, "Bar", {0, kReelsY});
    Mount<PCK_QueueLightsController>(marquee, "QueueLights", {0, 3.35f});
    Mount<PCK_RankController>(marquee, "Rank", {-4.0625f, 4.17f});
    Mount<PCK_ClockController>(marquee, "Clock", {4.0625f, 4.94f});
    Mount<PCK_GoldenIndicatorController>(marquee, "GoldenLight", {4.0625f, 4.156f});
    Mount<PCK_HoleStarsController>(marquee, "Stars", {});

    // The slots must exist before their animator is defined, as the clips hold references to the
    // reels. The battle is mounted within the call because it adds clips of its own to the same
    // animator.
    auto& slots = Mount<PCK_SlotsController>(marquee, "Slots", {0, kReelsY});
    DefineSlotsAnimator(slots, Mount<PCK_SlotBattleController>(marquee, "Battle", {0, 4.25f}, camera));
}

void MakeCinematics(Object& scene) {
    auto& fade = Mount<PCK_FadeController>(scene, "White", kViewCenter);
    auto& numbers = Mount<PCK_CinematicNumbersController>(scene, "CinematicNumbers", kFightFilmCenter);
    // Comes last, since it takes the fade and the numbers' Animator, which must already be on that
    // object.
    scene.Add<PCK_CinematicsController>(fade, numbers.object().Get<Animator>());
}

}  // namespace

void BuildPrizeMachine(Object& scene) {
    // First, so that the marbles are handed out before any other part is updated.
    scene.Add<PCK_Controller>();
    Animator& camera = MakeCamera(scene);
    Object& board = MakeBoard(scene);
    MakeMarquee(scene, camera);
    Mount<PCK_UnlocksController>(scene, "Dispenser", {}, board);
    Mount<PCK_MarbleRefillController>(scene, "Refill", {});
    MakeCinematics(scene);
}

}  // namespace zomilo
