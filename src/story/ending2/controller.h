#pragma once

#include "story/story_film.h"

namespace zomilo::film {

// Plays once every skin is complete. Its end saves the finished story and returns to the main menu.
class Ending2Controller final : public StoryFilm {
  public:
    Ending2Controller();

    // A panel of the interface, so that it can cover more than the play field.
    Panel& AddMarbleScreen(const Object& renderPlane);

    Panel* scene01 = nullptr;
    Panel* scene02 = nullptr;
    Panel* scene03 = nullptr;
    Panel* marbleScreen = nullptr;

  private:
    void ShowFirstPanel() override;
    void EndStep() override;
    void End2();
    void PlayBirdWing(const Sound& wing);

    // Of the last wing beat.
    float wingPan = -0.9f;
};

}  // namespace zomilo::film
