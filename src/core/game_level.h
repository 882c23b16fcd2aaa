#pragma once

namespace zomilo {

// The kind of the current or last run; `none` until the first one starts.
enum class Mode { none, normal, endless, survival };

inline constexpr int kMaxLevel = 3;

// A difficulty level from 0 to kMaxLevel that marbles raise and hits lower. The mode chooses the thresholds.
class GameLevel {
  public:
    // The level to play at: 0 while experience is ignored.
    int GetLevel() const { return ignoreXp ? 0 : level; }
    int GetActualLevel() const { return level; }
    int GetXp() const { return xp; }

    // Ignores a value that is not a level.
    void SetLevel(int newLevel);
    void SetXp(int newXp, Mode mode);
    // A marble was caught.
    void AddXp(Mode mode);
    // The player was hit.
    void ReduceXp(Mode mode);
    // A minigame's first play in a normal run is at level 0 and neither earns nor costs experience.
    void IgnoreXp(bool ignore) { ignoreXp = ignore; }
    bool IgnoresXp() const { return ignoreXp; }

  private:
    void CalculateLevel(Mode mode);

    int level = 0;
    int xp = 0;
    bool ignoreXp = false;
};

}  // namespace zomilo
