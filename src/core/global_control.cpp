/*
 * Holds the state of the game and ties the services together around it. InitialLoadData waits for
 * the storage and calls LoadData, whose DataChecks completes the loaded fields and sets
 * initialDataLoaded; before that, SaveData does nothing. SavedProgress works out the progress a
 * save should hold when marbles or scores are still on their way into the fields. ManageFocus
 * reacts to a lost or regained focus and leaves to Update what has to wait for a later frame. The
 * difficulty methods choose between the level of normal runs and the temporary one of other modes.
 */
#include "core/global_control.h"

#include <charconv>
#include <utility>

#include "persistence/play_cloud_data_manager.h"
#include "persistence/save_load.h"
#include "persistence/save_load_manager.h"
#include "persistence/saving_icons_controller.h"
#include "persistence/steam_achievements.h"
#include "runs/minigames_controller.h"
#include "shell/console_controller.h"
#include "shell/global_audio.h"
#include "shell/pause_controller.h"
#include "shell/prize_machine_link.h"
#include "shell/scene_change_controller.h"
#include "shell/screen_resolution_controller.h"

namespace zomilo {
namespace {

// Seconds.
constexpr float kMinigamesResetTime = 1.5f;
constexpr float kStorageRetryTime = 0.1f;

constexpr int kTutorialMarbles = 10;

// The survival menu's entries, in its order: "MIX", every minigame, "MAX".
Scores& SurvivalScores(Progress& progress, int entry) {
    // Entry 0 is MIX, 1 is kMinigameCodes[0] and kMinigameCount is the last minigame. Numbers
    // below the range fall to MIX, those above it to MAX.
    if (entry <= 0) return progress.MIXscores;
    if (entry <= kMinigameCount) return progress.minigamesScores[kMinigameCodes[size_t(entry - 1)]];
    return progress.MAXscores;
}

// Where the game may hold play that no save has kept: in a run, the machine or a film, on survival's scores and in the
// collection. Leaving through the pause menu has saved the run as it was left, and what runs on behind the curtain
// after that is not the player's.
bool HoldsPlay() {
    const SceneChangeController& scenes = *sceneChangeController;
    if (pauseController->exiting) return false;
    return scenes.pausableScene || scenes.currentScene == "SUR" || scenes.currentScene == "COL";
}

std::vector<Sound> RunTracks() {
    std::vector<Sound> tracks;
    // The number is padded to two digits: track 3 is "runs/tracks/03".
    for (int track = 0; track < kTrackCount; ++track) tracks.emplace_back(fmt::format("runs/tracks/{:02}", track));
    return tracks;
}

}  // namespace

GlobalControl::GlobalControl(Def def)
    : BuildFlags(def.build),
      version(std::move(def.version)),
      tracks(RunTracks()),
      steamManagerPrefab(std::move(def.steamManagerPrefab)) {
    InitlializeLists();
}

void GlobalControl::Awake() {
    // A later instance destroys its own object before it touches control or globalControl, so both
    // stay with the first.
    if (control) return object().Destroy();
    control = &object();
    globalControl = this;
    object().KeepAcrossScenes();
}

void GlobalControl::Start() {
    InitializeDifficultyLevel();
    if (!steam) return;
    steamManagerPrefab();
    UnlockAchievements();
}

void GlobalControl::Update() {
    // The exchange clears the request as it reads it, so one request silences the audio once.
    if (std::exchange(pauseAudioNextFrame, false)) globalAudio->PauseAll();
    if (pauseWhenTransitionEnds) PauseWhenTransitionEnds();
}

// ---- Difficulty

int GlobalControl::GetLevel() const {
    if (mode == Mode::normal) return gameLevel.GetLevel();
    return temporalGameLevel ? temporalGameLevel->GetLevel() : 0;
}

// Differs from GetLevel only in a normal run that ignores experience. Other modes get the
// temporary level from both, or 0 when there is none.
int GlobalControl::GetActualLevel() const { return mode == Mode::normal ? gameLevel.GetActualLevel() : GetLevel(); }

// Null outside normal mode while there is no temporary level; AddXp and ReduceXp then do nothing.
GameLevel* GlobalControl::CurrentLevel() {
    if (mode == Mode::normal) return &gameLevel;
    return temporalGameLevel ? &*temporalGameLevel : nullptr;
}

void GlobalControl::AddXp() {
    if (GameLevel* level = CurrentLevel()) level->AddXp(mode);
}

void GlobalControl::ReduceXp() {
    if (GameLevel* level = CurrentLevel(); level && mode != Mode::survival) level->ReduceXp(mode);
}

// Only the level changes; experience already gathered stays and counts against the new level's
// threshold.
void GlobalControl::SetLevel(int level) {
    gameLevel.SetLevel(level);
    if (temporalGameLevel) temporalGameLevel->SetLevel(level);
}

// ---- Unlocks and achievements

void GlobalControl::InitlializeLists() {
    // The first values come from a default Progress, so they are defined in one place.
    // unlockedMinigames is not touched here; ResetUnlocks clears it itself.
    const Progress fresh;
    minigamesResetTime = kMinigamesResetTime;
    lastUnlockedSkins = PerMinigame<int>(-1);
    playedMinigames.clear();
    justUnlockedMinigames.clear();
    skinsDictionary = fresh.skinsDictionary;
    minigamesScores = fresh.minigamesScores;
    minigamesPieces = fresh.minigamesPieces;
    enabledSkins = fresh.enabledSkins;
    enabledMinigames = fresh.enabledMinigames;
    MIXscores = fresh.MIXscores;
    MAXscores = fresh.MAXscores;
    trackPieces = fresh.trackPieces;
    unlockedTracks = fresh.unlockedTracks;
    enabledTracks = fresh.enabledTracks;
    pachinkoDesign = fresh.pachinkoDesign;
    pachinkoHole = fresh.pachinkoHole;
}

void GlobalControl::ResetUnlocks() {
    unlockedMinigames.clear();
    recentCinematics = {};
    InitlializeLists();
}

void GlobalControl::UnlockAllCheat() {
    UnlockAllMinigames();
    UnlockAllTracks();
    // Has to precede SaveData, since it runs the achievement checks and sets initialDataLoaded,
    // without which nothing is saved.
    DataChecks();
    SaveData();
}

int GlobalControl::CalculateProgress() {
    const int highRecords = CountRecords(kCompletionRecord);
    if (highRecords > 0 && !_444) Award(_444);
    if (highRecords == kSurvivalEntryCount && !_888) Award(_888);
    // The flag is not tested here: once all is unlocked, each call reports the achievements again,
    // but Award saves only the first time.
    if (AreAllMinigamesUnlocked() && AreAllTracksUnlocked() && CountSkins(1) == kSkinCount * kMinigameCount)
        Award(_999);
    return CompletionPercent();
}

void GlobalControl::Award(bool& achievement) {
    // Set before the two calls below, so that both the report and the save find the flag true.
    const bool isNew = !std::exchange(achievement, true);
    UnlockAchievements();
    if (isNew) SaveData();
}

void GlobalControl::AchievementsChecks() {
    DeriveAchievements();
    UnlockAchievements();
}

// achievementsController may be absent, but playCloudDataManager must exist by the first call.
void GlobalControl::UnlockAchievements() {
    if (achievementsController) achievementsController->UnlockAchievements();
    playCloudDataManager->UnlockAchievements();
}

// ---- Loading and saving

void GlobalControl::InitialLoadData() {
    // Tries again every 0.1 seconds until the storage is ready. The data may therefore still be
    // missing when this returns; initialDataLoaded tells.
    if (!saveLoad->IsInitialized()) {
        Invoke(kStorageRetryTime, &GlobalControl::InitialLoadData);
        return;
    }
    saveLoadManager->LoadDefaultSave();
    LoadData();
}

void GlobalControl::EnsureDataLoadedFromAnyScene() {
    if (!initialDataLoaded) InitialLoadData();
}

void GlobalControl::LoadData() {
    saveLoadManager->Load(profile);
    DataChecks();
}

void GlobalControl::DataChecks() {
    // At story level 0 the marbles go back to 10 on every call, whatever the save held.
    if (storyLevel == 0) marbles = kTutorialMarbles;
    // One golden marble is enough; from story level 2 they are on even with none.
    golden = goldenMarbles > 0 || storyLevel > 1;
    AchievementsChecks();
    CheckMinigamePiecesUnlockBug();
    initialDataLoaded = true;
}

void GlobalControl::SaveData() {
    // Until the load has finished the fields hold first values, which must not replace the
    // player's own.
    if (!initialDataLoaded) return;
    // Any save may be the visit's last.
    if (prizeMachineLink) prizeMachineLink->SettleRoll();
    ShowSaved(saveLoadManager->Save(profile));
}

void GlobalControl::ResetData() {
    ResetAchievements();
    DropLeftovers();
    // Cleared here because DropLeftovers leaves the prizes alone.
    remainingPrizes = 0;
    ShowSaved(saveLoadManager->ResetSave(profile));
}

// A save that delete-all has stopped is not one that failed.
void GlobalControl::ShowSaved(bool saved) {
    if (saved) {
        savingIconsController->ShowAndHideSaving();
    } else if (!saveLoadManager->DeletingAll()) {
        savingIconsController->ShowSavingFailed();
    }
}

Progress GlobalControl::SavedProgress() const {
    // Copies just the Progress part. The corrections below go into the copy, so a save in the
    // middle of a visit leaves the live fields as they are.
    Progress saved = *this;
    if (prizeMachineLink && prizeMachineLink->SlotsProgressSpent()) saved.slotsProgress = 0;
    // With 40 marbles held and 5 in the roll, 45 are saved, or kMaxMarbles if that is less.
    if (const int inRoll = prizeMachineLink ? prizeMachineLink->MarblesInRoll() : 0) {
        saved.marbles = std::min(marbles + inRoll, kMaxMarbles);
    }
    // Only a survival run that is over, or is being left through the pause menu, gets past here.
    // minigamesController is looked at in survival mode alone, so other modes do not need it.
    if (mode != Mode::survival || (minigamesController->playing && !pauseController->exiting)) return saved;
    // The board records the score when it opens, and moves the marbles half a second later.
    const int score = std::min(alternateMarbles, kMaxMarbles);
    saved.marbles = std::min(marbles + score, kMaxMarbles);
    if (backFromMinigames) {
        // Index 1 is the latest score and index 0 the best: after a best of 20, a run of 12 leaves
        // 20 and 12.
        Scores& scores = SurvivalScores(saved, survivalSelection);
        scores[1] = score;
        scores[0] = std::max(scores[0], score);
    }
    return saved;
}

void GlobalControl::AcceptProfile(int originalProfile) {
    justUnlockedMinigames.clear();
    // Accepting the same profile again keeps its survival marbles and the skins waiting to be
    // worn.
    if (profile != originalProfile) DropLeftovers();
}

// What a profile has won but does not keep must not pass to another. The prizes still owed come with each load.
void GlobalControl::DropLeftovers() {
    alternateMarbles = 0;
    lastUnlockedSkins = PerMinigame<int>(-1);
}

// ---- Play time and focus

void GlobalControl::CountPlayTime() {
    if (playtime >= kMaxPlaytime) return;
    time += Time::Delta();
    // The remainder is kept, so no time is lost: frames of 0.4 seconds reach 1.2 on the third,
    // which counts one second and leaves 0.2.
    if (time > 1.0f) {
        time -= 1.0f;
        ++playtime;
    }
}

void GlobalControl::ManageFocus(bool hasFocus) {
    // Once pauseController is set, the other services used below are taken to exist too.
    if (!pauseController) return;
    const bool transitioning = sceneChangeController->transitioning;
    if (hasFocus) {
        if (pauseController->paused && !transitioning) pauseAudioNextFrame = true;
    } else if (transitioning) {
        // The curtain may never open again: the window is being closed, or the phone is ending the game.
        if (HoldsPlay()) SaveData();
        // Update opens the pause menu after the transition. Regaining the focus in the meantime
        // does not withdraw the request.
        pauseWhenTransitionEnds = true;
    } else if (!pauseController->paused && HoldsPlay()) {
        // In a scene that cannot be paused, paused stays false and the save below runs instead.
        if (sceneChangeController->pausableScene) pauseController->TogglePause();
        // The pause menu saves as it opens.
        if (!pauseController->paused) SaveData();
    }
    // The game must not resume by itself while nobody is looking.
    if (pauseController->ResumeScheduled()) pauseController->ForcePause();
    if (hasFocus) screenResolutionController->updateResolutionNextFrame = true;
}

void GlobalControl::PauseWhenTransitionEnds() {
    // The request lapses in a scene that cannot be paused. During a transition, or while the game
    // is already paused, it stays and is looked at again on the next frame.
    if (!sceneChangeController->pausableScene) {
        pauseWhenTransitionEnds = false;
    } else if (!sceneChangeController->transitioning && !pauseController->paused) {
        pauseWhenTransitionEnds = false;
        pauseController->TogglePause();
    }
}

// ---- Utilities

void GlobalControl::ActivateConsole() {
    consoleController->canvas.SetActive(true);
    consoleController->SetEnabled(true);
    consoleController->active = true;
}

// Takes back the steps of ActivateConsole in reverse order.
void GlobalControl::DisableConsole() {
    consoleController->active = false;
    consoleController->SetEnabled(false);
    consoleController->canvas.SetActive(false);
}

Color GlobalControl::HexToColor(std::string_view hex) {
    // from_chars reads no prefix in base 16: it would stop at the "x" of "0x" and give 0.
    for (const std::string_view prefix : {"#", "0x"}) {
        if (hex.starts_with(prefix)) hex.remove_prefix(prefix.size());
    }
    // Stays 0, and so black, when the text does not begin with a hex digit or its number exceeds
    // 32 bits.
    uint32_t value = 0;
    std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    // Eight digits carry the alpha in the last two: "FF800080" splits into FF8000 and 80.
    return hex.size() == 8 ? Color::Hex(value >> 8, static_cast<uint8_t>(value)) : Color::Hex(value);
}

}  // namespace zomilo
