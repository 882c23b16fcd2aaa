/*
 * Shows the rank on the marquee and raises it when a star that set out from the hole arrives
 * there. ShowStar claims a free star, Update carries it to the corner, and only the arrival
 * changes the stored rank, so that number and picture change together. The rank controller also
 * opens the visit: it shows the stock of marbles, then lets input in and ends the refilling, each
 * after its own delay. Its sounds rise in pitch when repeated, until the pitch is set back.
 */
#include "prize/rank.h"

#include "core/global_control.h"
#include "prize/counter.h"
#include "prize/hole.h"
#include "prize/launchers.h"
#include "prize/visit.h"
#include "shell/global_audio.h"
#include "shell/pause_controller.h"

namespace zomilo {
namespace {

using namespace prize;

const Sound bounce = MachineSound("bounce");
const Sound starClip = MachineSound("star");
const Sound transition = MachineSound("transition");

constexpr int kRankPerStar = 10;
// Seconds from the start of the visit.
constexpr float kInputDelay = 0.5f;
constexpr float kOpeningSeconds = 1;

constexpr float kFlightSeconds = 0.5f;
// In flights: a star lingers on the corner before it is free again.
constexpr float kStarLife = 1.34f;

Animator& MakeStar(Object& parent) {
    Object& star = parent.Spawn({.name = "Star"});
    ParticleSystem::Def sparks = Sparks(kEffects, 0, {0.2f, 1});
    // A steady stream instead of a burst. In world space the sparks stay where they were shed,
    // which turns them into a trail; otherwise they would travel along with the star.
    sparks.rate = 50;
    sparks.worldSpace = true;
    sparks.playOnEnable = false;
    ParticleSystem& trail = star.Add<ParticleSystem>(std::move(sparks));
    Object& picture = AddPart(star, kCabinetArt["star"], kEffects);
    // The clip lasts 0.67 seconds, as long as the star stays claimed in Update, so the picture is
    // not cut short by its next flight. The trail stops earlier, on arrival at 0.5 seconds.
    constexpr float kSeconds = kFlightSeconds * kStarLife;
    return star.Add<Animator>({
        .states = {{.name = "idle", .tracks = {track::Active(picture, {{0, false}})}},
                   {.name = "show",
                    .length = kSeconds,
                    .next = "idle",
                    .tracks = {track::Active(picture, {{0, true}}),
                               track::Size(picture, {{0, 0.4f}, {0.2f, 1.6f, Ease::out}, {0.5f, 1}, {kSeconds, 0.6f}}),
                               track::Rotation(picture, {{0, 0}, {kFlightSeconds, 360, Ease::out}})},
                    .events = {{0, [&trail] { trail.Play(); }},
                               {0, [] { PCK_rankController->PlayTransition(); }},
                               {kFlightSeconds, [&trail] { trail.Stop(); }}}}},
        .transitions = {{.to = "show", .trigger = "show"}},
    });
}

}  // namespace

// The animator's clips refer to the corner star and its digits, so both must be initialised before
// it, and members are initialised in the order in which the class declares them.
PCK_RankController::PCK_RankController()
    : cornerStar_(AddPart(object(), kCabinetArt["star"], kMarquee, {0, 0.72f})),
      cornerStarsN(object(),
                   {.sprites = LitDigits(), .digits = 2, .pitch = 0.46f, .color = kPaleGold, .order = kMarquee}),
      marblesCounterNumbers(object(), {.sprites = TagDigits(),
                                       .digits = 3,
                                       .pitch = 0.27f,
                                       .position = {0, -1.1f},
                                       .order = kMarquee,
                                       .shadow = DropShadow{}}),
      animator_(object().Add<Animator>({
          .states = {{.name = "idle", .tracks = {track::Size(cornerStar_, {{0, 0.85f}})}},
                     {.name = "raise",
                      .length = 0.35f,
                      .tracks = {track::Size(cornerStar_, {{0, 1.5f}, {0.35f, 0.85f, Ease::outBack}}),
                                 track::Size(cornerStarsN.object(), Throb(0, 1.4f, 0.35f))}}},
      })) {
    // Hidden until ChangeMarblesNumberTo first has a number to show.
    marblesCounterNumbers.object().SetActive(false);
}

void PCK_RankController::Awake() { PCK_rankController = this; }

void PCK_RankController::ShowRank() {
    UpdateMarblesCounter();
    // Input comes on half a second before the refilling is declared over.
    Invoke(kInputDelay, &PCK_RankController::ActivateInput);
    Invoke(kOpeningSeconds, &PCK_RankController::End);
}

void PCK_RankController::ActivateInput() { PCK_inputController->inputActive = true; }

void PCK_RankController::End() { PCK_controller->marbleRefilling = false; }

void PCK_RankController::Initialize() {
    UpdateRankCorner();
    marblesPitch = 1;
    rankPitch = 1;
}

// There are two digits, so a rank of 100 or more shows as 99 while the stored one goes on rising.
void PCK_RankController::UpdateRankCorner() { cornerStarsN.Show(globalControl->rank); }

// Raises the stored rank before the readout takes it, and makes no sound.
void PCK_RankController::RaiseRankCorner() {
    globalControl->rank += kRankPerStar;
    UpdateRankCorner();
    animator_.Play("raise");
}

void PCK_RankController::RaiseRankCornerWithSound() {
    RaiseRankCorner();
    // PlayStar leaves the pitch 0.125 higher each time. Setting it back first makes every arriving
    // star sound the same.
    rankPitch = 1;
    PlayStar();
}

void PCK_RankController::UpdateMarblesCounter() { PCK_counterController->ShowNumber(globalControl->marbles); }

// Each call in a row sounds a little higher: the first at 1, the eleventh at 1.15. Initialize
// starts the climb again.
void PCK_RankController::ChangeMarblesNumberTo(int n) {
    marblesCounterNumbers.object().SetActive(true);
    marblesCounterNumbers.Show(n);
    PlayBounce();
    marblesPitch += 0.015f;
}

void PCK_RankController::PlayBounce() { globalAudio->Play(bounce, 1, marblesPitch, 0); }

void PCK_RankController::PlayStar() {
    if (!pauseController->inCinematic) globalAudio->Play(starClip, 1, rankPitch, 0);
    // Rises during a cinematic too, although nothing is heard.
    rankPitch += 0.125f;
}

void PCK_RankController::PlayTransition() { globalAudio->Play(transition, 0.5f, Random(1.75f, 2), 0); }

PCK_HoleStarsController::PCK_HoleStarsController() {
    for (Star& star : stars_) star.animator = &MakeStar(object());
}

void PCK_HoleStarsController::Awake() { PCK_holeStarsController = this; }

void PCK_HoleStarsController::ShowStar() {
    // The first star that is not in flight. With all of them out, the call does nothing, and no
    // rank is added for it. The assignment keeps the animator and puts the fields it does not
    // name, such as the timer, back to their initial values.
    const auto star = std::ranges::find(stars_, false, &Star::showing);
    if (star == stars_.end()) return;
    *star = {.animator = star->animator, .showing = true, .origin = PCK_holeController->object().Position()};
    // Placed before the clip starts, so the star does not appear for a moment where its last
    // flight ended.
    star->animator->object().SetPosition(star->origin);
    star->animator->SetTrigger("show");
}

void PCK_HoleStarsController::Update() {
    for (Star& star : stars_) {
        if (!star.showing) continue;
        // The start was fixed at launch, but the corner is read every frame, so the star still
        // arrives if the marquee moves. Both are world positions, as the two need not share a
        // parent.
        star.animator->object().SetPosition(Lerp(star.origin, PCK_rankController->CornerStar().Position(), star.timer));
        // Counts in flights and not in seconds: half a second adds 1.
        star.timer += Time::Delta() / kFlightSeconds;
        // The timer stays above 1 for several frames, and the exchange lets only the first of them
        // raise the rank. It must stay behind the `&&`, or the first frame of the flight would
        // already set the flag.
        if (star.timer >= 1 && !std::exchange(star.raised, true)) PCK_rankController->RaiseRankCornerWithSound();
        if (star.timer > kStarLife) star.showing = false;
    }
}

}  // namespace zomilo
