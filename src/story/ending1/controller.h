#pragma once

#include "story/ending1/credits_controller.h"
#include "story/story_film.h"

namespace zomilo::film {

// Plays once every minigame and track is unlocked. Its end turns the golden marbles on and starts a run.
class Ending1Controller final : public StoryFilm {
  public:
    Ending1Controller();

    Ending1CreditsController* creditsController = nullptr;
    Panel* scene01 = nullptr;
    Panel* scene02 = nullptr;
    Panel* scene03 = nullptr;
    Panel* scene04 = nullptr;
    Panel* creditsBG = nullptr;

  private:
    void ShowFirstPanel() override;
    void EndStep() override;
    void PlayStep(const Sound& step);

    // Of the next footstep.
    float stepsPan = -0.25f;
    float stepsVol = 0.4f;
};

}  // namespace zomilo::film
