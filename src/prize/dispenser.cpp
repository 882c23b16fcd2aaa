/*
 * Runs a jackpot's payout as a chain of animator events. ShowDispenser raises the board, and the
 * end of that clip asks for the first prize. NextPrize chooses a prize and starts its capsule, and
 * the event that Ending puts at the end of each display leads to PrizeEnded, which takes the next
 * prize or lowers the board. remainingPrizes must be set before ShowDispenser and counts what is
 * still to be shown, while the count in globalControl falls in Pay. The clips' callbacks read
 * prize_, which holds the current prize until NextPrize replaces it.
 */
#include "prize/dispenser.h"

#include "core/global_control.h"
#include "prize/launchers.h"
#include "prize/visit.h"
#include "shell/global_audio.h"
#include "shell/pause_controller.h"

namespace zomilo {
namespace {

using namespace prize;

const Sound new_unlock = MachineSound("new-unlock");
const Sound repeated_unlock = MachineSound("repeated-unlock");
const Sound medal_sound = MachineSound("medal");
const Sound backToPachinko = MachineSound("back-to-board");

constexpr Vec2 kRoomAt{0, -0.5f};
// Far enough up to be out of view.
constexpr float kBoardRaisedY = 10.25f;
// Seconds.
constexpr float kSlideSeconds = 0.7f;
constexpr float kEmptyPrizeSeconds = 0.5f;
constexpr float kPreviewDelay = 1;

constexpr float kPreviewVolume = 0.9f;
// A skin that the player knows already is shown for less long.
constexpr float kRepeatedSkinPace = 0.7f;

// The flag is raised before UnlockAchievements runs, and the call is made only if the flag was
// still false, so earning it again does nothing.
void Award(bool& achievement) {
    if (!std::exchange(achievement, true)) globalControl->UnlockAchievements();
}

}  // namespace

// Members are built in the order of the header. room_ must stay first, since the parts after it
// are spawned in it or, like the board's animator, switch it.
PCK_UnlocksController::PCK_UnlocksController(Object& board)
    : room_(AddPart(object(), kDispenserArt["room"], kRoom, kRoomAt)),
      boardContainer(AddBoardAnimator(board)),
      gacha_(room_.Spawn({.name = "Gacha"}).Add<PCK_GachaController>()),
      jigsaw_(room_, kDispenserArt["frame"], {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}),
      record_(room_, kDispenserArt["round-frame"], {{0, 0}, {0, 0}}),
      skins_(room_) {
    // The clips can be defined only now that the displays exist. The order is that of DefineClips'
    // parameters: track, minigame, skin, repeated skin. All four have one type, so the compiler
    // would not notice a swap.
    gacha_.DefineClips(Ending(record_.Reveal("track", [this] { UpdateCollectionTracks(); })),
                       Ending(jigsaw_.Reveal("minigame", [this] { UpdateCollectionPieces(); })),
                       Ending(skins_.Reveal("skin", 1)), Ending(skins_.Reveal("repeatedSkin", kRepeatedSkinPace)));
    room_.SetActive(false);
}

// "up" has no next state, so the board stays raised until "down" is triggered. The room is
// switched off only at the end of "down", when the board is back in place, and the jackpot ends at
// that same moment.
Animator& PCK_UnlocksController::AddBoardAnimator(Object& board) {
    return object().Add<Animator>({
        .states = {{.name = "idle"},
                   {.name = "up",
                    .length = kSlideSeconds,
                    .tracks = {track::Y(board, {{0, 0}, {kSlideSeconds, kBoardRaisedY, Ease::in}})},
                    .events = {{0, [this] { gacha_.PlayMovement(); }},
                               {kSlideSeconds, [this] { EndShowingDispenser(); }}}},
                   {.name = "down",
                    .length = kSlideSeconds,
                    .tracks = {track::Y(board, {{0, kBoardRaisedY}, {kSlideSeconds, 0, Ease::out}}),
                               track::Active(room_, {{0, true}, {kSlideSeconds, false}})},
                    .events = {{kSlideSeconds, [this] { EndHidingDispenser(); }}}}},
        .transitions = {{.to = "up", .trigger = "up"}, {.to = "down", .trigger = "down"}},
    });
}

Animator::State PCK_UnlocksController::Ending(Animator::State display) {
    // The event sits at display.length, so the length must be final when a display comes in here.
    display.events.push_back({display.length, [this] { PrizeEnded(); }});
    return display;
}

void PCK_UnlocksController::Awake() { PCK_unlocksController = this; }

// ---- The sequence

void PCK_UnlocksController::ShowDispenser() {
    room_.SetActive(true);
    gacha_.Number().Show(remainingPrizes);
    boardContainer.SetTrigger("up");
    firstPrize = true;
    goldenSkinJustUnlocked = false;
}

void PCK_UnlocksController::NextPrize() {
    GlobalControl& state = *globalControl;
    // The current prize is still counted here, as PrizeEnded takes it off afterwards. With 3 left,
    // the window rolls from 3 to 2.
    gacha_.Number().Lower(remainingPrizes);
    prize_ = ChoosePrize(state, state.rank);
    // Paid from this moment, before anything can save. A track's piece is paid when its display reaches it.
    if (prize_.kind != PrizeKind::track) Pay();
    switch (prize_.kind) {
        case PrizeKind::minigame: jigsaw_.Set(pieces_.sprites[prize_.minigame], prize_.owned); break;
        case PrizeKind::track: ShowTrackPiece(); break;
        case PrizeKind::skin: AwardSkin(); break;
        case PrizeKind::none: break;
    }
    state.marbles = PCK_inputController->marblesRemaining;
    state.CalculateProgress();

    const bool fast = !std::exchange(firstPrize, false);
    // With nothing to win no capsule drops, so no clip would reach PrizeEnded. Two timed calls
    // take its place: the sound after 0.25 seconds, the end after 0.5.
    if (prize_.kind == PrizeKind::none) {
        gacha_.PlayMachineSounds();
        Invoke(kEmptyPrizeSeconds / 2, &PCK_UnlocksController::PlayBackToPachinko);
        Invoke(kEmptyPrizeSeconds, &PCK_UnlocksController::PrizeEnded);
        return;
    }
    // The parameters are set before the trigger because the transitions test them. They last from
    // prize to prize, so "repeated" has to be written when it is false too, or a track after a
    // repeated skin would open the wrong display.
    gacha_.animator.SetBool("fast", fast);
    gacha_.animator.SetBool("repeated", prize_.kind == PrizeKind::skin && prize_.owned > 0);
    gacha_.animator.SetInteger("kind", int(prize_.kind));
    gacha_.animator.SetTrigger("start");
}

// Called once for each prize, from NextPrize or, for a track, from UpdateCollectionTracks. A
// second call for the same prize would bring JackpotPaid too early.
void PCK_UnlocksController::Pay() {
    if (--globalControl->remainingPrizes == 0) PCK_controller->JackpotPaid();
}

void PCK_UnlocksController::PrizeEnded() {
    if (--remainingPrizes > 0) {
        NextPrize();
    } else {
        HideDispenser();
    }
}

void PCK_UnlocksController::HideDispenser() {
    boardContainer.SetTrigger("down");
    // Without the test the sound could come twice, since a prize of kind none has already played
    // it halfway through its wait.
    if (!noSkinsLeft) PlayBackToPachinko();
}

void PCK_UnlocksController::EndHidingDispenser() { PCK_controller->EndJackpot(); }

// ---- Pieces

void PCK_UnlocksController::UpdateCollectionPieces() {
    // owned counts the pieces from before this prize, so it is also the zero-based index of the
    // new one: with 1 owned, piece 1 is unlocked and Collected() is 2.
    jigsaw_.Unlock(prize_.owned);
    if (Collected() == kPiecesPerMinigame) globalControl->UnlockMinigame(prize_.minigame);
}

void PCK_UnlocksController::ShowTrackPiece() {
    const auto track = size_t(prize_.index);
    // The first half gives nothing of the second away.
    const Sprite halves[] = {unlockAssets.tracks_big_L[track],
                             prize_.owned > 0 ? unlockAssets.tracks_big_R[track] : Sprite{}};
    record_.Set(halves, prize_.owned);
}

void PCK_UnlocksController::UpdateCollectionTracks() {
    const int track = prize_.index;
    record_.Unlock(prize_.owned);
    Pay();
    if (++globalControl->trackPieces[size_t(track)] < kPiecesPerTrack) return;
    globalControl->UnlockTrack(track);
    // The lambda takes track by value because prize_ may already be the next prize when the delay
    // is over.
    Invoke(kPreviewDelay, [this, track] { PlayUnlockedTrack(track); });
}

void PCK_UnlocksController::PlayPieceUnlock() {
    if (Collected() == (prize_.kind == PrizeKind::minigame ? kPiecesPerMinigame : kPiecesPerTrack)) {
        PlayMedal();
    } else {
        PlayNewUnlock();
    }
}

void PCK_UnlocksController::PlayUnlockedTrack(int track) {
    // The machine runs on for a moment after an exit, and must not play over the main menu.
    if (pauseController->exiting) return;
    globalAudio->ClearMusic();
    PCK_controller->PlayingTrack(&globalAudio->PlayMusic(globalControl->tracks[size_t(track)], kPreviewVolume));
}

// ---- Skins

void PCK_UnlocksController::AwardSkin() {
    GlobalControl& state = *globalControl;
    const std::string_view code = prize_.minigame;
    state.lastUnlockedSkins[code] = prize_.index;
    if (prize_.index == kGoldenSkin) Award(state._777);

    // The shelf is first set up as it was before this prize, from a local copy of the counts with
    // the won skin at prize_.owned. UpdateCollection raises that skin later.
    SkinCopies before = state.skinsDictionary[code];
    before[size_t(prize_.index)] = prize_.owned;
    skins_.SetCollection(skinSpritesDictionary[code], before);
    skins_.ChangeCollectionScale(skinsScale[code]);
    skins_.SetPrize(prize_.index, prize_.owned);
    skins_.WriteMinigameName(code);
    gacha_.ColorGashapon(prize_.index);
}

void PCK_UnlocksController::RaiseCollectedNumber() {
    skins_.ShowCopies(Collected());
    PlayCopySound();
    // A test for equality: copies beyond this number do not ask for the achievement again.
    if (Collected() == kCopiesForMedal) Award(globalControl->_444);
}

void PCK_UnlocksController::UpdateCollectedNumber() {
    skins_.ShowCopiesOnShelf(Collected());
    PlayCopySound();
}

void PCK_UnlocksController::PlayCopySound() {
    if (Collected() == kCopiesForMedal) {
        PlayMedal();
    } else if (Collected() == 1) {
        PlayNewUnlock();
    } else {
        PlayRepeatedUnlock();
    }
}

// ---- Sounds

void PCK_UnlocksController::PlayNewUnlock() { globalAudio->Play(new_unlock); }

void PCK_UnlocksController::PlayRepeatedUnlock() { globalAudio->Play(repeated_unlock); }

void PCK_UnlocksController::PlayMedal() { globalAudio->Play(medal_sound); }

void PCK_UnlocksController::PlayBackToPachinko() { globalAudio->Play(backToPachinko); }

}  // namespace zomilo
