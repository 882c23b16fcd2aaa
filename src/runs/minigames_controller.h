#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/runtime.h"
#include "runs/minigame_chooser.h"
#include "runs/music_chooser.h"

namespace zomilo {

// Plays the minigames one after another. Its clock is the play position of the track that it started for the current
// one: the curtain closes and the next scene loads at 9.75 s, and the switch follows at 10 s.
class MinigamesController final : public Component {
  public:
    static constexpr int totalSelectedMinigames = 9;

    // ---- Starts

    // A batch of the normal run: after a visit to the prize machine (`stats`), or, more slowly, after a film.
    void StartMinigames(bool stats);
    // The caller has set the mode.
    void StartEndlessMode();
    // The caller has set `mix` and `max`.
    void StartSurvival(std::string mg);
    void StartSurvivalMix();

    // ---- During a run

    // A minigame's player was hit. True if the minigame is to reset itself, false if that has ended the run.
    bool Hit();
    void EndSurvival();
    void StopPlay();
    void ResetRecentlyUsedMinigames() { minigameChooser.ResetRecentlyUsedMinigames(); }
    // A debugging aid for whoever calls it every frame: the keys 1 and 2 lower and raise the level.
    void Cheats();

    bool playing = false;
    // Normal run: the batch in playing order, how many of it are still to start, and how many were played without a
    // hit.
    std::array<std::string, totalSelectedMinigames> selectedMinigames;
    int remainingMinigames = 0;
    int survivedMinigames = 0;
    // The scene loaded for the next switch; after it, the one that runs.
    std::string preloadedMinigame;

    // Survival: the minigames change; they are drawn from all that are unlocked; the return to the menu is pending.
    bool mix = false;
    bool max = false;
    bool endSurvival = false;

    // Set by the intro and the first ending: the theme plays next.
    bool firstMusic = false;
    // Plays when no track is available.
    Sound blankTrack{"runs/blank-track"};
    Ref<AudioSource> currentAudioSource;
    // Seconds into the current track.
    float currentMusicTime = 0;

    MinigameChooser minigameChooser;
    MusicChooser musicChooser;

    void Awake() override;
    void Update() override;

  private:
    void BeginRun();
    void BeginRunAtLevelZero(const std::string& firstMinigame);
    void BeginSurvival();

    void FollowClock();
    void ManageMinigameDidntChange();
    bool KeepsScene() const;

    void ManagePreloadMinigame();
    void PreloadMinigame(std::string scene);
    void ManagePreactivateMinigame();
    void PreactivateMinigame();
    void ActivateMinigame();
    void ActivateNonMinigameScene();
    void ManageIgnoreXp() const;

    const std::string& GetNextMinigame();
    const std::string& ChooseNextMinigame();
    void ChangeMusic();
    void ReduceRemainingMinigames() { --remainingMinigames; }
    void LoadSUR();
    void PlayMenuMusic();

    // Seconds since the last start, switch or change of music: what the watchdog reads.
    float controlTimer = 0;
    CallId forcedSwitch_{};
    bool transitionInPlayed = false;
    // The switch waits for the preloaded scene; the scene changer has yet to be told.
    bool activateMinigameNextFrame = false;
    bool activateOnTransitionClosed = false;
    std::shared_ptr<SceneLoad> async;
};

inline Ref<MinigamesController> minigamesController;

}  // namespace zomilo
