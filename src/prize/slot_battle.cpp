/*
 * Acts out a fight as clips on the slots' animator: an opening and a knock-out in the ring, with a
 * film between them if the result calls for one. Cast has to give the boxers their numbers first,
 * and the outcome is settled before a clip is triggered. For a film, the opening loads a scene and
 * zooms in, Update resets the camera once the scene is ready, and ZoomOut triggers the knock-out.
 * The knock-out's last event hands the roll back through RollFinished.
 */
#include "prize/slot_battle.h"

#include "prize/cinematics.h"
#include "prize/slots.h"
#include "prize/visit.h"
#include "shell/global_audio.h"
#include "shell/pause_controller.h"

namespace zomilo {
namespace {

using namespace prize;

const Sound punch1 = MachineSound("punch1");
const Sound punch2 = MachineSound("punch2");
const Sound rustle = MachineSound("rustle");

// Seconds into the opening: each throws a jab, then they go for each other.
constexpr float kPlayerJab = 0.65f;
constexpr float kRivalJab = 1.05f;
constexpr float kClash = 1.45f;
constexpr float kOpeningSeconds = 2;
// Seconds into the knock-out.
constexpr float kLastBlow = 0.6f;
constexpr float kRingCloses = 1.5f;
constexpr float kKnockoutSeconds = 2.1f;
// Seconds into the zoom.
constexpr float kFadeDelay = 0.6f;
constexpr float kZoomSeconds = 1;

// In the ring.
constexpr float kFloorY = -0.12f;
constexpr float kGuardX = 1.05f;
constexpr float kGloveX = 0.62f;

// The keys of a part of the exchange: one lunges at its own time, and reels at the other's.
Curve<float> Footwork(float side, float jab, float struck) {
    std::vector<Key<float>> keys{{0, 0},
                                 {0.35f, kGuardX * side, Ease::outBack},
                                 {jab - 0.15f, kGuardX * side},
                                 {jab, 0.35f * side, Ease::inBack},
                                 {jab + 0.2f, kGuardX * side, Ease::out},
                                 {struck, kGuardX * side},
                                 {struck + 0.07f, 1.55f * side, Ease::out},
                                 {struck + 0.22f, kGuardX * side},
                                 {kClash, 0, Ease::inBack}};
    // The player jabs at 0.65 and is struck at 1.05, so his keys are already in order. For the
    // rival the two are swapped, and the reel from 0.65 to 0.87 is listed after the jab at 1.05
    // until this sorts it in front.
    std::ranges::stable_sort(keys, {}, &Key<float>::time);
    return keys;
}

// Small hops all the way.
Curve<float> Hops(float from, float to, float period, float height) {
    std::vector<Key<float>> keys;
    // Only whole hops fit in. From 0 to 1.45 with a period of 0.2 there are seven, the last
    // landing at 1.4. A period longer than the span gives no keys.
    for (float time = from; time + period <= to; time += period) {
        keys.insert(keys.end(), {{time, kFloorY}, {time + period / 2, kFloorY + height, Ease::out}});
        keys.push_back({time + period, kFloorY, Ease::in});
    }
    return keys;
}

}  // namespace

// The glove's offset has the opposite sign to the side, so each boxer holds it towards the other:
// at 0.62 for the left corner and -0.62 for the right.
PCK_SlotBattleController::Boxer::Boxer(Object& ring, float corner)
    : side(corner),
      body(ring.Spawn({.name = "Boxer"})),
      number(SpawnSprite(body, {.order = kEffects, .shadow = DropShadow{}})),
      glove(body.Spawn({.name = "Glove", .position = {-kGloveX * side, -0.15f}})) {
    const bool facesLeft = side > 0;
    const Color color = facesLeft ? Color::Hex(0x5cc8ff) : Color::Hex(0xff5560);
    SpawnSprite(body, {.sprite = kReelArt["glare"], .order = kEffects, .flipX = facesLeft}, {-0.08f * side, 0.62f});
    glove.Add<SpriteRenderer>({.sprite = kReelArt["glove"], .color = color, .order = kEffects, .flipX = facesLeft});
}

PCK_SlotBattleController::PCK_SlotBattleController(Animator& cameraAnimator)
    : renderCamAnim(cameraAnimator),
      ring_(AddPart(object(), kReelArt["ring"], kEffects)),
      player_(ring_, -1),
      rival_(ring_, 1),
      cloud_(AddPart(ring_, kReelArt["brawl"], kEffects)),
      pow_(AddPart(ring_, kReelArt["pow"], kEffects)) {
    ring_.SetActive(false);
}

void PCK_SlotBattleController::Awake() { PCK_slotBattleController = this; }

void PCK_SlotBattleController::Cast(const Sprite& player, const Sprite& rival) {
    player_.number.sprite = player;
    rival_.number.sprite = rival;
}

// ---- Clips

void PCK_SlotBattleController::AddClips(Animator::Def& def, PCK_SlotsController& slots) {
    // The knock-outs capture `slots` by reference, so it has to outlive these states.
    def.states.insert(def.states.end(),
                      {Opening("fight"), FilmOpening(), Knockout("win", slots, true), Knockout("lose", slots, false)});
    // The plain fight moves on at its end, by the "win" flag. The film's opening has no such
    // transition and waits for one of the two cinematicFight triggers, which ZoomOut sets.
    def.transitions.insert(def.transitions.end(),
                           {{.to = "fight", .trigger = "fight"},
                            {.from = "fight", .to = "win", .when = {{"win", true}}, .atEnd = true},
                            {.from = "fight", .to = "lose", .atEnd = true},
                            {.to = "preCinematicFight", .trigger = "preCinematicFight"},
                            {.to = "win", .trigger = "cinematicFightWin"},
                            {.to = "lose", .trigger = "cinematicFightLose"}});
}

Animator::State PCK_SlotBattleController::Opening(std::string name) {
    Animator::State clip{
        .name = std::move(name),
        .length = kOpeningSeconds,
        .tracks = {track::Active(ring_, {{0, true}}), track::Size(ring_, {{0, 0.3f}, {0.25f, 1, Ease::outBack}}),
                   track::Position(pow_, {{0, {0.6f, 0}}, {kRivalJab, {-0.6f, 0}, Ease::step}}),
                   track::Size(pow_, {{0, 0},
                                      {kPlayerJab, 0.9f, Ease::step},
                                      {kPlayerJab + 0.2f, 0, Ease::in},
                                      {kRivalJab, 0.9f, Ease::step},
                                      {kRivalJab + 0.2f, 0, Ease::in}})},
        .events = {{0.05f, [this] { PlayRustleSoft(); }},
                   {kPlayerJab, [this] { PlayPunch1(); }},
                   {kRivalJab, [this] { PlayPunch2(); }}},
    };
    // A knock-out shrinks its loser to nothing, so the single Size key here brings the body back
    // to full size for the next fight.
    const auto spar = [&clip](const Boxer& boxer, float jab, float struck) {
        const float guard = -kGloveX * boxer.side;
        clip.tracks.insert(
            clip.tracks.end(),
            {track::X(boxer.body, Footwork(boxer.side, jab, struck)),
             track::Y(boxer.body, Hops(0, kClash, 0.2f, 0.08f)),
             track::Rotation(boxer.body, {{struck, 0}, {struck + 0.07f, -25 * boxer.side}, {struck + 0.25f, 0}}),
             track::X(boxer.glove, {{jab - 0.1f, guard}, {jab, guard * 1.6f, Ease::in}, {jab + 0.15f, guard}}),
             track::Size(boxer.body, {{0, 1}})});
    };
    // One boxer's jab is the moment at which the other is struck, hence the swapped times.
    spar(player_, kPlayerJab, kRivalJab);
    spar(rival_, kRivalJab, kPlayerJab);
    AddBrawl(clip, kClash, kOpeningSeconds);
    return clip;
}

// The brawl goes on until the white has covered it.
Animator::State PCK_SlotBattleController::FilmOpening() {
    Animator::State clip = Opening("preCinematicFight");
    // The brawl's picture track has no end of its own, so it fills the added time, up to 1.45 + 1
    // = 2.45 seconds. ShowCinematic is due at that moment too, a zoom's length after the clash.
    clip.length = kClash + kZoomSeconds;
    clip.events.insert(clip.events.end(), {{0, [this] { StartLoadingFightCinematic(); }},
                                           {kClash, [this] { ZoomAndShowCinematic(); }},
                                           {clip.length, [] { PCK_cinematicsController->CallPauseMarbles(); }}});
    return clip;
}

// A cloud of dust that heaves, with blows landing all round it. It shows from `from` to the clip's end.
void PCK_SlotBattleController::AddBrawl(Animator::State& clip, float from, float to) {
    // Until `from` this hides the cloud but leaves pow_ alone, so the opening's own tracks can
    // flash it for the jabs.
    clip.tracks.push_back([this, from](float time) {
        cloud_.SetActive(time >= from);
        if (time < from) return;
        cloud_.SetLocalPosition({0.3f * std::sin(time * 13), 0.06f * std::sin(time * 29)});
        cloud_.SetScale(Vec2{0.95f} + 0.08f * std::sin(time * 37) * Vec2{1, -1});
        // Six blows a second: the whole part picks the direction and the fraction shrinks the
        // flash. At 0.25 seconds `blows` is 1.5, so the second blow is down to half its size, 0.4.
        const float blows = time * 6;
        pow_.SetLocalPosition(Heading(std::floor(blows) * 137) * Vec2{1.2f, 0.55f});
        pow_.SetScale(0.8f * (1 - glm::fract(blows)));
    });
    // The sounds, unlike the picture, stop at `to`. From 1.45 to 2 there are rustles at 1.45 and
    // 1.75, and punches at 1.6 and 1.9.
    for (float time = from; time + 0.2f < to; time += 0.3f) {
        clip.events.push_back({time, [this] { PlayRustle(); }});
        clip.events.push_back({time + 0.15f, [this] { PlayPunch2(); }});
    }
}

Animator::State PCK_SlotBattleController::Knockout(std::string name, PCK_SlotsController& slots, bool won) {
    const Boxer& winner = won ? player_ : rival_;
    const Boxer& loser = won ? rival_ : player_;
    Animator::State clip{.name = std::move(name), .length = kKnockoutSeconds, .next = "idle"};
    // The brawl's track keeps the cloud on to the clip's end, so the Active track that puts it out
    // at the last blow has to be added after this one.
    AddBrawl(clip, 0, kLastBlow);
    constexpr float kGone = kLastBlow + 0.6f;
    constexpr float kClosed = kRingCloses + 0.2f;
    clip.tracks.insert(
        clip.tracks.end(),
        {track::Active(cloud_, {{0, true}, {kLastBlow, false}}),
         [this](float time) {
             if (time < kLastBlow) return;
             pow_.SetLocalPosition({});
             pow_.SetScale(Lerp(2.0f, 0.0f, (time - kLastBlow) / 0.2f));
         },
         track::Position(loser.body, {{kLastBlow, {0, kFloorY}}, {kGone, {3.6f * loser.side, 0.4f}, Ease::out}}),
         track::Rotation(loser.body, {{kLastBlow, 0}, {kGone, -720 * loser.side}}),
         track::Size(loser.body, {{kLastBlow, 1}, {kGone, 0, Ease::in}}),
         track::Y(winner.body, Hops(kLastBlow, kRingCloses, 0.28f, 0.25f)),
         track::Size(ring_, {{kRingCloses, 1}, {kClosed, 0.25f, Ease::inBack}}),
         track::Active(ring_, {{0, true}, {kClosed, false}}),
         track::Active(slots.middle.strip, {{0, false}, {kClosed, true}}),
         track::Size(slots.middle.inView.object(), Throb(kClosed, 1.3f))});
    // RollFinished started this fight. The last event calls it again when the kind has become a
    // jackpot or nothing, and so the roll ends instead of starting another fight.
    clip.events.insert(clip.events.end(), {{0, [] { PCK_controller->UnpauseMarbles(); }},
                                           {kLastBlow, [this] { PlayPunch1(); }},
                                           {kClosed, [&slots] { slots.PlaySlotStop(); }},
                                           {kKnockoutSeconds, [&slots] { slots.RollFinished(); }}});
    // The reel has held the player's number since the fight began.
    if (!won) {
        // The strip stays hidden until 1.7 seconds, so these two turns at 1.5 are not seen. The
        // first moves the player's number to the leaving place, and the second replaces it there
        // with a random one as the true middle number comes into view. Their order matters.
        clip.events.push_back({kRingCloses, [&slots] { slots.ChangeBoxNumbersEndFight(); }});
        clip.events.push_back({kRingCloses, [&slots] { slots.SetFinalNumber1(); }});
    }
    return clip;
}

// ---- Into a film and back

void PCK_SlotBattleController::StartLoadingFightCinematic() { PCK_cinematicsController->ChooseAndLoadCinematic(); }

void PCK_SlotBattleController::ZoomAndShowCinematic() {
    if (pauseController->exiting) return;
    renderCamAnim.Play("zoom in");
    Invoke(kFadeDelay, &PCK_SlotBattleController::Fade);
    Invoke(kZoomSeconds, &PCK_SlotBattleController::ShowCinematic);
    PCK_cinematicsController->PlayTransition();
    PCK_controller->FadePachinkoMusic();
    pauseController->pauseCooldownTimer = kZoomSeconds;
}

void PCK_SlotBattleController::Fade() { PCK_cinematicsController->FadeFast(); }

void PCK_SlotBattleController::ShowCinematic() {
    waitingForCinematic = true;
    async = PCK_cinematicsController->ActivateLoadedScene();
}

void PCK_SlotBattleController::Update() {
    // `async` is empty until ShowCinematic has run, so the flag has to be tested first. The camera
    // stays zoomed in until the load is done.
    if (!waitingForCinematic || !async->Done()) return;
    waitingForCinematic = false;
    renderCamAnim.Play("idle");
}

void PCK_SlotBattleController::ZoomOut() {
    pauseController->pauseCooldownTimer = kZoomSeconds;
    // StartFight has already turned the film's kind into a jackpot or nothing, so the kind alone
    // tells who won.
    const bool won = PCK_slotsController->resultKind == ResultKind::jackpot;
    PCK_slotsController->animator.SetTrigger(won ? "cinematicFightWin" : "cinematicFightLose");
    renderCamAnim.Play("zoom out");
}

void PCK_SlotBattleController::PlayPunch1() { globalAudio->Play(punch1, 1, Random(0.9f, 1.1f), 0); }

void PCK_SlotBattleController::PlayPunch2() { globalAudio->Play(punch2, 1, Random(0.9f, 1.1f), 0); }

void PCK_SlotBattleController::PlayRustle() { globalAudio->Play(rustle, 0.6f, Random(0.7f, 1), 0); }

// A third of the volume that PlayRustle uses in the brawl.
void PCK_SlotBattleController::PlayRustleSoft() { globalAudio->Play(rustle, 0.2f, Random(0.7f, 1), 0); }

}  // namespace zomilo
