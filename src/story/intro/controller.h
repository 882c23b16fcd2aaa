#pragma once

#include "story/story_film.h"

namespace zomilo::film {

// Follows the tutorial visit. Its end unlocks the first minigames and starts the first run.
class IntroController final : public StoryFilm {
  public:
    IntroController();

    Panel* scene01 = nullptr;
    Panel* scene02 = nullptr;
    Panel* scene03 = nullptr;
    Panel* scene04 = nullptr;
    Panel* scene05 = nullptr;
    Panel* scene06 = nullptr;
    Panel* scene07 = nullptr;
    Panel* scene08 = nullptr;

  private:
    void ShowFirstPanel() override;
    void EndStep() override;
};

inline Ref<IntroController> introController;

}  // namespace zomilo::film
