#pragma once

#include "story/film/film.h"

namespace zomilo::film {

// The player's side of a fight, and the opponent's.
enum class Side { good, bad };

// How long a film dwells on its outcome.
inline constexpr double kVerdictSeconds = 2.3;

// A film that plays over the prize machine and acts out a fight whose outcome the slots have already decided.
// Its last take cues "EndFade"; so does a skip.
class FightFilm : public Film {
  public:
    // A badge that will show that side's number.
    Prop AddNumber(const Prop& parent, Side side, std::string_view name, const Placing& placing);
    // The ending, over every other panel: the final number, then the white fade whose end ends the film.
    Panel& AddFade();

    Panel* scene00 = nullptr;
    bool skipped = false;

    void Update() override;

  protected:
    explicit FightFilm(std::string sceneName);

    static bool Won();
    // Binds an event to the step of one of two others.
    void BindOutcome(std::string_view event, std::string_view won, std::string_view lost);
    void TriggerNumbers(std::string_view trigger);
    void EndStep() override;
    void Begin() override;
    // Finds the machine's display and dresses the badges.
    void SetNumbers();

  private:
    struct Number {
        Side side;
        SpriteRenderer* renderer;
    };

    virtual void ShowFirstPanel() = 0;
    void EndFade();

    std::string sceneName_;
    std::vector<Number> numbers_;
    Panel* verdict_ = nullptr;
    Ref<Object> cinematicNumbers;
};

// Gives the object that the film is staged on.
Object& AddFightStage(Object& scene);

template <std::derived_from<FightFilm> Controller>
Controller& AddFilm(Object& scene) {
    return AddFightStage(scene).Add<Controller>();
}

}  // namespace zomilo::film
