#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/runtime.h"

namespace zomilo {

// When a scene's pushes run, besides at every change of level.
enum class FirstPush { none, onFirstFrame };

// A minigame's parameters for the levels 0 to 3.
template <class Tuning>
struct LevelTable {
    std::array<Tuning, 4> levels;
    // For any other level, at which `complaint` is logged.
    Tuning fallback;
    std::string_view complaint;
    FirstPush firstPush = FirstPush::none;
};

// Follows the level of the run. It is the first component of its scene, so that all others find it up to date.
class DifficultyBase : public Component {
  public:
    // The table has been read.
    bool loaded = false;
    // As last read, even if it is no level.
    int level = 0;
    // Hands new values to whatever keeps a copy of them. What reads them every frame needs no push.
    std::function<void()> pushes;

    void LoadLevel();
    void UpdateDifficulty();

  protected:
    explicit DifficultyBase(FirstPush firstPush) : pushDue_(firstPush == FirstPush::onFirstFrame) {}

  private:
    virtual void TakeRow() = 0;
    void Start() override { LoadLevel(); }
    void Update() override;

    bool pushDue_;
};

// Has the parameters of the current level as its own fields: `difficulty.urchin_speed`.
template <class Tuning>
class Difficulty final : public DifficultyBase, public Tuning {
  public:
    explicit Difficulty(const LevelTable<Tuning>& table)
        : DifficultyBase(table.firstPush), Tuning(table.fallback), table_(table) {}

  private:
    void TakeRow() override {
        const bool known = unsigned(level) < table_.levels.size();
        if (!known) LogError("{}", table_.complaint);
        static_cast<Tuning&>(*this) = known ? table_.levels[size_t(level)] : table_.fallback;
    }

    LevelTable<Tuning> table_;
};

}  // namespace zomilo
