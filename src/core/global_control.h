#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_level.h"
#include "core/progress.h"
#include "engine/runtime.h"

namespace zomilo {

// What the build fixes.
struct BuildFlags {
    // A touch device, not a desktop.
    bool mobile = true;
    // The desktop store's build: saves and achievements go through its client.
    bool steam = false;
    // The prize machine answers its test keys.
    bool testmode = false;
};

// The game state: the loaded profile's Progress (core/progress.h has those fields and the unlocks), the build's flags
// and the state of the current run. Everybody reads and writes its fields directly, through `globalControl`.
class GlobalControl : public Component, public Progress, public BuildFlags {
  public:
    // The root object that holds the first game state.
    static inline Ref<Object> control;

    struct Def {
        BuildFlags build;
        std::string version;
        // Makes the store's service object. Needed in store builds only.
        std::function<Object&()> steamManagerPrefab;
    };

    explicit GlobalControl(Def def);

    const std::string version;
    // The runs' music; a track's number is its index. There are kTrackCount.
    const std::vector<Sound> tracks;
    const std::function<Object&()> steamManagerPrefab;

    // The current run.
    Mode mode = Mode::none;
    // The level of normal runs, which is saved.
    GameLevel gameLevel;
    // The level of an endless or survival run. Each starts with a new one.
    std::optional<GameLevel> temporalGameLevel;
    // The marbles caught in a survival run: its score.
    int alternateMarbles = 0;
    // Seconds from a hit to the minigame's reset.
    float minigamesResetTime = 0.0f;
    // A skin that the minigame wears once, on its next visit; -1 is none.
    PerMinigame<int> lastUnlockedSkins;
    // Golden marbles are on.
    bool golden = false;
    // A minigame or the prize machine is in play.
    bool playing = false;

    // The current visit to the prize machine.
    int rank = 0;
    // The profile's prizes won and not yet written into it. They are saved beside its file, and loaded with it.
    int remainingPrizes = 0;
    bool firstPCKMusicPlayed = false;

    // How a menu was reached.
    bool backFromMinigames = false;
    int changeMMUselectionTo = 0;
    int survivalSelection = 0;

    // Counts this device's saves, to tell whether it or the cloud is newer.
    int timesSaved = 0;
    // The start-up load has finished.
    bool initialDataLoaded = false;

    // 1 to 9, or 0 before the first load. A new profile is loaded by the next LoadData.
    int GetProfile() const { return profile; }
    void SetProfile(int new_profile) { profile = new_profile; }
    // For the profile picker when the current profile is accepted: drops what `originalProfile` left unsaved.
    void AcceptProfile(int originalProfile);

    // The level that minigames play at, 0 to 3: that of the mode, and 0 on a minigame's first play in a normal run.
    int GetLevel() const;
    // The same, but also on a first play.
    int GetActualLevel() const;
    // Once for every marble caught.
    void AddXp();
    // Once for every hit. Survival runs lose no experience.
    void ReduceXp();
    // Sets the level of every mode. Ignores a value that is not a level.
    void SetLevel(int level);
    void InitializeDifficultyLevel() { gameLevel = {}; }

    // Gives the per-minigame tables, the track tables and the machine's board their first values.
    void InitlializeLists();
    void ResetUnlocks();
    void UnlockAllCheat();
    // The completion, 0 to 100 percent. Awards, reports and saves the achievements that it finds earned.
    int CalculateProgress();
    void AchievementsChecks();
    // Reports every achievement flag that is set. Repeating it is harmless.
    void UnlockAchievements();

    // Loads the profile that the pointer file names, as soon as the storage is ready.
    void InitialLoadData();
    void EnsureDataLoadedFromAnyScene();
    void LoadData();
    // The one save point. Does nothing before the start-up load.
    void SaveData();
    // Makes the current profile a fresh one. Call LoadData right after it.
    void ResetData();
    // What a save keeps: the progress, with what the prize machine has settled and not yet shown, and with the end of a
    // survival run that its menu has yet to record. A run still in play keeps its marbles to itself.
    Progress SavedProgress() const;
    void DataChecks();

    // Call it on every frame that counts as play.
    void CountPlayTime();
    // Saves, and pauses what can be paused, when the application loses the focus.
    void ManageFocus(bool hasFocus);

    void ActivateConsole();
    void DisableConsole();

    // From "RRGGBB" or "RRGGBBAA", with or without "#" or "0x".
    static Color HexToColor(std::string_view hex);

  private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnFocus(bool hasFocus) override { ManageFocus(hasFocus); }

    GameLevel* CurrentLevel();
    void Award(bool& achievement);
    void DropLeftovers();
    void PauseWhenTransitionEnds();
    void ShowSaved(bool saved);

    int profile = 0;
    // Seconds not yet counted into `playtime`.
    float time = 0.0f;
    bool pauseWhenTransitionEnds = false;
    bool pauseAudioNextFrame = false;
};

inline Ref<GlobalControl> globalControl;

}  // namespace zomilo
