/*
 * Animates the capsule machine and the number in its window. DefineClips must run before the
 * trigger "start" can do anything: it joins two drop clips to the four prize displays handed in,
 * so that one animator goes from "idle" through a drop and an opened display back to "idle". The
 * caller picks the branch with the parameters "fast", "repeated" and "kind". The sounds of a drop
 * and the burst with its confetti hang on events in these clips. The number has an animator of its
 * own, so it can roll while a capsule drops.
 */
#include "prize/gacha.h"

#include "prize/prize_choice.h"
#include "shell/global_audio.h"

namespace zomilo {
namespace {

using namespace prize;

const Sound marble_in = MachineSound("marble-in");
const Sound release = MachineSound("crank");
const Sound bounce = MachineSound("bounce");
const Sound stretch = MachineSound("stretch");
const Sound pop = MachineSound("pop");
const Sound text_appears = MachineSound("text-appears");
const Sound text_change = MachineSound("text-change");
const Sound movement = MachineSound("movement");

struct CapsuleColors {
    Color up;
    Color down;
};

constexpr CapsuleColors kCapsuleColors[] = {{{81, 186, 238}, {28, 131, 182}},
                                            {{255, 141, 181}, {255, 77, 140}},
                                            {{236, 201, 0}, {193, 164, 1}},
                                            {{38, 234, 234}, {0, 191, 191}}};
// Kept out of the table above, so that RandomOf cannot draw it for another skin.
constexpr CapsuleColors kGoldenCapsule{{255, 244, 101}, {238, 188, 26}};

// In the room.
constexpr Vec2 kMachineAt{-3.25f, -2.125f};
// In the room's coordinates, (-2.69, -1.525), since the capsule is not a child of the machine. The
// machine's squash during a drop therefore leaves the capsule alone.
constexpr Vec2 kOutlet = kMachineAt + Vec2{0.56f, 0.6f};
// The height of a capsule that touches the floor.
constexpr float kFloorY = -2.1f;
// On the machine.
constexpr Vec2 kGlobeAt{0, 3.625f};
constexpr Vec2 kCrankAt{0.6f, 1.7f};
constexpr Vec2 kWindowAt{-0.5f, 1.625f};
constexpr Vec2 kWindowSize{0.775f, 0.96f};

constexpr float kScrollSeconds = 0.3f;
// Of every capsule but a jackpot's first.
constexpr float kFastPace = 0.55f;

// Returns the heap because it is the one part of the three that a clip turns by itself.
Object& AddHeap(Object& machine) {
    AddPart(machine, kDispenserArt["globe"], kPrizes, kGlobeAt);
    Object& heap = AddPart(machine, kDispenserArt["heap"], kPrizes, kGlobeAt - Vec2{0, 0.28f});
    AddPart(machine, kDispenserArt["gacha"], kPrizes);
    return heap;
}

SpriteRenderer& AddHalf(Object& capsule, std::string_view symbol, Color color) {
    return SpawnSprite(capsule, {.sprite = kDispenserArt[symbol], .color = color, .order = kCapsule});
}

SpriteRenderer& AddDigit(Object& strip, float y) {
    SpriteRenderer& digit = SpawnSprite(strip, {.color = kPaleGold, .order = kPrizes}, {0, y});
    digit.object().SetScale(1.35f);
    return digit;
}

}  // namespace

// The digits sit one window height apart, 0.96, so while one fills the window the other is outside
// it. "lower" slides the strip down by that height and brings n1 into view. "idle" then puts the
// strip back at 0 in one jump, which goes unseen only if n0 has the new digit by then, so the
// event at the end of the slide must stay ahead of it.
PCK_DispenserNumberController::PCK_DispenserNumberController()
    : slotNumberSprites(LitDigits()),
      strip_(object().Spawn({.name = "Strip"})),
      dispenserNumber_n0(AddDigit(strip_, 0)),
      dispenserNumber_n1(AddDigit(strip_, kWindowSize.y)),
      animator_(object().Add<Animator>({
          .states = {{.name = "idle", .tracks = {track::Y(strip_, {{0, 0}})}},
                     {.name = "lower",
                      .length = kScrollSeconds,
                      .next = "idle",
                      .tracks = {track::Y(strip_, {{0, 0}, {kScrollSeconds, -kWindowSize.y, Ease::outBack}})},
                      .events = {{kScrollSeconds, [this] { DispenserNumberChangeEnd(); }}}}},
          .transitions = {{.to = "lower", .trigger = "lower"}},
      })) {
    object().Add<SpriteMask>({.size = kWindowSize});
}

void PCK_DispenserNumberController::Lower(int count) {
    Show(count);
    // The digit that slides in is one lower: for a count of 3 it is 2. max keeps a count of 0 at
    // digit 0, where 0 - 1 would turn into a huge index.
    dispenserNumber_n1.sprite = slotNumberSprites.at(size_t(std::max(count, 1) - 1));
    animator_.SetTrigger("lower");
}

// The animator starts empty and gets its clips from DefineClips, because the displays that they
// lead to are built after this component.
PCK_GachaController::PCK_GachaController()
    : animator(object().Add<Animator>()),
      rays_(AddPart(object(), kDispenserArt["rays"], kRoom, kPrizeAt)),
      machine_(object().Spawn({.name = "Machine", .position = kMachineAt})),
      heap_(AddHeap(machine_)),
      crank_(AddPart(machine_, kDispenserArt["crank"], kPrizes, kCrankAt)),
      number_(machine_.Spawn({.name = "Number", .position = kWindowAt}).Add<PCK_DispenserNumberController>()),
      capsule_(object().Spawn({.name = "Capsule"})),
      gashaponUp(AddHalf(capsule_, "capsule-top", kCapsuleColors[0].up)),
      gashaponDown(AddHalf(capsule_, "capsule-bottom", kCapsuleColors[0].down)),
      confetti(object()
                   .Spawn({.name = "Confetti", .position = kPrizeAt})
                   .Add<Confetti>(Vec2{1, 1}, Range{0, 360}, Range{5, 13}, kCapsule)) {
    // A child of the upper half, so it flies off together with it.
    AddPart(gashaponUp.object(), kDispenserArt["capsule-gleam"], kCapsule);
}

void PCK_GachaController::Awake() { PCK_gachaController = this; }

void PCK_GachaController::ColorGashapon(int skin) {
    // A pair is drawn for the golden skin too, and then not used. AwardSkin calls this for skins,
    // while NextPrize leaves the colours alone for a track or minigame piece, whose capsule keeps
    // those from before, at first the table's first pair.
    const CapsuleColors drawn = RandomOf(kCapsuleColors);
    const auto [up, down] = skin == kGoldenSkin ? kGoldenCapsule : drawn;
    gashaponUp.color = up;
    gashaponDown.color = down;
}

// ---- Clips

void PCK_GachaController::DefineClips(Animator::State track, Animator::State minigame, Animator::State skin,
                                      Animator::State repeated) {
    // Opened works on a copy of each display, so the parameters still have their names for the
    // transitions below. The fast transition stands before the plain one, which has no condition
    // and would match when "fast" is set as well.
    Animator::Def def{
        .states = {Idle(), Drop("drop", 1), Drop("fastDrop", kFastPace), Opened(track), Opened(minigame), Opened(skin),
                   Opened(repeated)},
        .transitions = {{.from = "idle", .to = "fastDrop", .trigger = "start", .when = {{"fast", true}}},
                        {.from = "idle", .to = "drop", .trigger = "start"}},
    };
    for (const char* drop : {"drop", "fastDrop"}) {
        const auto opensOn = [&](const Animator::State& display, Animator::Parameter condition) {
            def.transitions.push_back({.from = drop, .to = display.name, .when = {condition}, .atEnd = true});
        };
        // A repeated skin is also of kind skin, so its transition has to come before that one. No
        // transition leads on from a drop for PrizeKind::none, and NextPrize returns before
        // "start" in that case.
        opensOn(repeated, {"repeated", true});
        opensOn(track, {"kind", int(PrizeKind::track)});
        opensOn(minigame, {"kind", int(PrizeKind::minigame)});
        opensOn(skin, {"kind", int(PrizeKind::skin)});
    }
    animator.Define(std::move(def));
}

Animator::State PCK_GachaController::Idle() {
    // An opened display leaves the rays active, only shrunk to nothing, and the capsule active but
    // transparent. Both are switched off here.
    return {.name = "idle", .tracks = {track::Active(capsule_, {{0, false}}), track::Active(rays_, {{0, false}})}};
}

// The crank turns; the capsule hops out, bounces twice and comes up close, where it strains until it bursts.
Animator::State PCK_GachaController::Drop(std::string name, float pace) {
    // Every time in the clip is a multiple of pace, so the two drops differ in speed alone. At
    // pace 1 the capsule comes out at 0.4 seconds, bounces at 0.68 and 0.95, is close at 1.25 and
    // bursts at 1.7. At 0.55 it bursts at 0.935.
    const float out = 0.4f * pace;
    const float first = 0.68f * pace;
    const float second = 0.95f * pace;
    const float close = 1.25f * pace;
    const float end = 1.7f * pace;
    const float strain = end - close;
    // The single keys for the capsule's opacity and the halves' positions undo the last opening,
    // which left the halves apart and faded out. X makes one move from the outlet to kPrizeAt
    // while Y does the hops, 1.1 and then 1.2 above kFloorY. The spin ends at -720, two whole
    // turns, so the capsule arrives upright, and the strain then rocks it by 12 degrees to either
    // side.
    return {
        .name = std::move(name),
        .length = end,
        .tracks = {track::Rotation(crank_, {{0, 0}, {out, -360, Ease::inOut}}),
                   track::Rotation(heap_, {{0, 0}, {out * 0.4f, 14}, {out * 0.8f, -12}, {first, 0, Ease::outBack}}),
                   track::Scale(machine_, {{0, {1, 1}}, {out, {1.07f, 0.93f}}, {first, {1, 1}, Ease::outBack}}),
                   track::Active(capsule_, {{0, false}, {out, true}}), track::Opacity(capsule_, {{0, 1}}),
                   track::Position(gashaponUp.object(), {{0, {}}}), track::Position(gashaponDown.object(), {{0, {}}}),
                   track::X(capsule_, {{out, kOutlet.x}, {close, kPrizeAt.x}}),
                   track::Y(capsule_, {{out, kOutlet.y},
                                       {(out + first) / 2, kFloorY + 1.1f, Ease::out},
                                       {first, kFloorY, Ease::in},
                                       {(first + second) / 2, kFloorY + 1.2f, Ease::out},
                                       {second, kFloorY, Ease::in},
                                       {close, kPrizeAt.y, Ease::out}}),
                   track::Rotation(capsule_, {{out, 0},
                                              {close, -720},
                                              {close + strain * 0.2f, -708},
                                              {close + strain * 0.45f, -732},
                                              {close + strain * 0.7f, -720}}),
                   track::Scale(capsule_, {{out, Vec2{0.3f}},
                                           {second, Vec2{0.62f}},
                                           {close, Vec2{1.2f}},
                                           {close + strain * 0.75f, {1.5f, 0.9f}, Ease::inOut},
                                           {end, {1, 1.5f}, Ease::in}})},
        .events = {{0, [this] { PlayMachineSounds(); }},
                   {first, [this] { PlayBounce(); }},
                   {second, [this] { PlayBounce2(); }},
                   {close, [this] { PlayStretch(); }}},
    };
}

// The halves fly apart, and rays turn behind what they held.
Animator::State PCK_GachaController::Opened(Animator::State display) {
    constexpr float kGone = 0.35f;
    constexpr float kDegreesPerSecond = 30;
    // The length must be final by now and above 0.4 seconds, or the rays' keys at 0.2 and end -
    // 0.2 would be out of order.
    const float end = display.length;
    display.next = "idle";
    // These are added to the display's own tracks. The halves part for 0.35 seconds and fade
    // during the second half of that. The rays' turn follows from the length, so their speed is
    // the same behind each prize: in 3 seconds they turn by -90 degrees.
    display.tracks.insert(display.tracks.end(),
                          {track::Scale(capsule_, {{0, Vec2{1.25f}}}),
                           track::Position(gashaponUp.object(), {{0, {}}, {kGone, {0.5f, 1.7f}, Ease::out}}),
                           track::Position(gashaponDown.object(), {{0, {}}, {kGone, {-0.4f, -1.7f}, Ease::out}}),
                           track::Opacity(capsule_, {{kGone / 2, 1}, {kGone, 0}}), track::Active(rays_, {{0, true}}),
                           track::Size(rays_, {{0, 0.2f}, {0.2f, 1, Ease::out}, {end - 0.2f, 1}, {end, 0, Ease::in}}),
                           track::Rotation(rays_, {{0, 0}, {end, -kDegreesPerSecond * end}})});
    display.events.push_back({0, [this] { PlayPop(); }});
    return display;
}

// ---- Sounds

void PCK_GachaController::PlayMachineSounds() {
    // NextPrize also calls this directly for an empty prize, when no drop clip runs to do it.
    globalAudio->Play(marble_in, 1, 1, 0.5f);
    globalAudio->Play(release, 1, 1, -0.5f);
}

void PCK_GachaController::PlayBounce() { globalAudio->Play(bounce); }

void PCK_GachaController::PlayBounce2() { globalAudio->Play(bounce, 0.5f, 1.15f); }

void PCK_GachaController::PlayStretch() { globalAudio->Play(stretch); }

void PCK_GachaController::PlayPop() {
    globalAudio->Play(pop);
    // Thrown along with the sound, at time 0 of each opened display, whatever the prize is.
    confetti.Throw();
}

void PCK_GachaController::PlayTextAppears() { globalAudio->Play(text_appears); }

void PCK_GachaController::PlayTextChange() { globalAudio->Play(text_change); }

// The last value is drawn anew at each call, so that the slides of the board do not all sound the
// same.
void PCK_GachaController::PlayMovement() { globalAudio->Play(movement, 0.5f, Random(0.75f, 1.25f)); }

}  // namespace zomilo
