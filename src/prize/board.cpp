/*
 * Sets up the board for a visit: the first Update settles the design, takes its pins from a pool
 * and puts the hole at its stored place or a random one. The design and the hole live in
 * globalControl, which carries them between visits. changingDesign passes from ManageChangeDesign
 * to CreateHole the news that the design differs; the hole is then placed at random, except in the
 * tutorial, and reappears later.
 */
#include "prize/board.h"

#include "core/global_control.h"
#include "prize/board_designs.h"
#include "prize/hole.h"
#include "prize/look.h"
#include "shell/global_audio.h"
#include "shell/scene_change_controller.h"

namespace zomilo {
namespace {

using namespace prize;

const Sheet kBoardArt{"prize/boards"};
const Sound changeBoardSound = MachineSound("change-board");

// The fullest design, the fourth, has 40 pins, so the pool suffices for any of them. A design with
// more than 50 would lose the rest in SpawnPin.
constexpr int pooledAmount = 50;
constexpr float kPinRadius = 0.09f;
constexpr std::array<float, 2> kTutorialHole{0, -3};
// Seconds after the board is built.
constexpr float kSoundDelay = 0.2f;
constexpr float kNewHoleDelay = 0.75f;

Vec2 StoredHole() { return {globalControl->pachinkoHole[0], globalControl->pachinkoHole[1]}; }

// The head stays at size 0 until kSoundDelay, so the pins pop up just as CreateBoard's sound
// plays.
Animator& AddPinAnimator(Object& pin) {
    Object& head = SpawnSprite(pin, {.sprite = kCabinetArt["pin"], .order = kPins, .shadow = DropShadow{}}).object();
    Object& flash = AddPart(pin, kCabinetArt["pin-flash"], kPins);
    return pin.Add<Animator>({
        .states = {{.name = "hidden", .tracks = {track::Size(head, {{0, 0}}), track::Active(flash, {{0, false}})}},
                   {.name = "appear",
                    .length = 0.45f,
                    .tracks = {track::Size(head, {{kSoundDelay, 0}, {0.45f, 1, Ease::outBack}})}},
                   {.name = "hit",
                    .length = 0.3f,
                    .tracks = {track::Size(head, {{0, 1.5f}, {0.3f, 1, Ease::out}}),
                               track::Size(flash, {{0, 1.1f}, {0.3f, 0.2f, Ease::in}}),
                               track::Active(flash, {{0, true}, {0.3f, false}})}}},
        .transitions = {{.from = "hidden", .to = "appear", .when = {{"visible", true}}},
                        {.to = "hit", .trigger = "hit"}},
    });
}

PCK_PinController& MakePin(Object& parent) {
    Object& pin = parent.Spawn({.name = "Pin", .tag = Tag::enemy});
    pin.Add<Collider>({.shape = Circle{kPinRadius}});
    return pin.Add<PCK_PinController>();
}

Sprite PlayfieldOf(int design) {
    // A number out of range shows the first playfield, in line with GetBoardDesign, which gives
    // such a number the first design's pins.
    return kBoardArt[fmt::format("board-{}", design >= 1 && design <= kBoardDesignCount ? design : 1)];
}

}  // namespace

PCK_PinController::PCK_PinController() : animator(AddPinAnimator(object())) {}

PCK_BoardCreator::PCK_BoardCreator()
    : playfield_(SpawnSprite(object(), {.order = kPlayfield})), pins(object(), pooledAmount, MakePin) {}

void PCK_BoardCreator::Awake() { PCK_boardCreator = this; }

void PCK_BoardCreator::Update() {
    // The board is built on the first Update and every later one returns here.
    if (std::exchange(boardCreated, true)) return;
    // Coming from this scene the stored design stays; from any other a new one is drawn.
    if (sceneChangeController->previousScene == "MMU") {
        CreateBoard();
    } else {
        ManageChangeDesign();
    }
}

void PCK_BoardCreator::ManageChangeDesign() {
    const int design = NextBoardDesign(globalControl->pachinkoDesign);
    // Has to be compared before the new design is stored, or a change would go unnoticed.
    if (design != globalControl->pachinkoDesign) changingDesign = true;
    globalControl->pachinkoDesign = design;
    CreateBoard();
}

void PCK_BoardCreator::CreateBoard() {
    const int design = globalControl->pachinkoDesign;
    // Only now is it known which of the four the visit needs. The curtain is still closed.
    playfield_.sprite = PlayfieldOf(design);
    for (Vec2 position : GetBoardDesign(design).pins) SpawnPin(position);
    PlaceHole(changingDesign);
    Invoke(kSoundDelay, &PCK_BoardCreator::PlayChangeBoardSound);
}

void PCK_BoardCreator::SpawnPin(Vec2 position) {
    PCK_PinController* pin = GetPin();
    if (!pin) return;
    pin->object().SetLocalPosition(position);
    pin->object().SetActive(true);
    pin->animator.SetBool("visible", true);
}

PCK_PinController* PCK_BoardCreator::GetPin() const {
    PCK_PinController* pin = pins.FirstFree();
    if (!pin) Log("No disabled pins. Returned null on GetPin().");
    return pin;
}

void PCK_BoardCreator::FlashPins() {
    constexpr float kUnitsPerSecond = 14;
    for (PCK_PinController* pin : pins) {
        if (!pin->object().Active()) continue;
        // The light takes time to arrive: a pin 7 units from the reels flashes after 0.5 seconds
        // and, with the second wave, again after 0.9.
        const float reached = glm::distance(pin->object().LocalPosition(), Vec2{0, kReelsY}) / kUnitsPerSecond;
        for (float wave : {0.0f, 0.4f}) Invoke(wave + reached, [pin] { pin->animator.SetTrigger("hit"); });
    }
}

// At story level 0 the design and the hole are fixed, whatever was stored or asked for. The
// tutorial's hole is the one place in the bottom row of design 1, so it passes the validity check
// and is kept.
void PCK_BoardCreator::PlaceHole(bool placeAtRandom) {
    const bool tutorial = globalControl->storyLevel == 0;
    if (tutorial) {
        globalControl->pachinkoDesign = 1;
        globalControl->pachinkoHole = kTutorialHole;
    }
    CreateHole(placeAtRandom && !tutorial);
}

void PCK_BoardCreator::CreateHole(bool placeAtRandom) {
    // The stored place is checked, and a bad one logged, only when it is meant to be kept.
    const bool keep = !placeAtRandom && CheckValidityOfHoleStoredPosition();
    const Vec2 position = keep ? StoredHole() : GetBoardDesign(globalControl->pachinkoDesign).RandomHole();
    MoveHoleTo(position.x, position.y);
    globalControl->pachinkoHole = {position.x, position.y};
    // Reading the flag also resets it, so the delay applies once per change of design.
    if (std::exchange(changingDesign, false)) {
        Invoke(kNewHoleDelay, &PCK_BoardCreator::DelayedReappearance);
    } else {
        DelayedReappearance();
    }
    // Saved last, when globalControl already holds the new hole.
    globalControl->SaveData();
}

bool PCK_BoardCreator::CheckValidityOfHoleStoredPosition() const {
    // The floats are compared exactly, which works because a stored place is a copy of one in the
    // design's tables.
    const bool valid = GetBoardDesign(globalControl->pachinkoDesign).HasHole(StoredHole());
    if (!valid) Log("{}", DescribeBadHole(globalControl->pachinkoDesign, StoredHole()));
    return valid;
}

void PCK_BoardCreator::MoveHoleTo(float x, float y) { PCK_holeController->object().SetLocalPosition({x, y}); }

void PCK_BoardCreator::ChooseNextHole() {
    if (globalControl->storyLevel <= 0) return;
    const BoardDesign& design = GetBoardDesign(globalControl->pachinkoDesign);
    const Vec2 at = PCK_holeController->object().LocalPosition();
    Vec2 next = at;
    // Draws until the place differs from the present one. A design without places yields the
    // middle every time, so without the first condition the loop would never end for a hole
    // standing there.
    do {
        next = design.RandomHole();
    } while (!design.holeRows.empty() && next == at);
    // Only stored: the hole itself stays where it is until MoveHoleTo is called.
    globalControl->pachinkoHole = {next.x, next.y};
}

void PCK_BoardCreator::DelayedReappearance() { PCK_holeController->animator.SetBool("change_out", false); }

void PCK_BoardCreator::PlayChangeBoardSound() { globalAudio->Play(changeBoardSound, 0.5f, 1, 0); }

}  // namespace zomilo
