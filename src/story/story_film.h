#pragma once

#include "shell/stage.h"
#include "story/film/film.h"

namespace zomilo::film {

// A film of the story: a scene of its own, with music, that a skip ends at once.
class StoryFilm : public Film {
  public:
    // The source of the music that the film last started, if any.
    Ref<AudioSource> musicAS;

    void Update() override;

  protected:
    void BindMusic(std::initializer_list<SoundCue> cues);
    // Silent while the scene is changing, like the music.
    void PlaySound(const SoundCue& cue) override;
    void FadeMusic();
    // Saves, and hands over to a batch of minigames that opens with the theme.
    void StartRun();

  private:
    void Begin() final;
    virtual void ShowFirstPanel() = 0;
};

template <std::derived_from<StoryFilm> Controller>
Controller& AddFilm(Object& scene) {
    AddStage(scene, kPaper);
    return scene.Spawn({.name = "Film"}).Add<Controller>();
}

}  // namespace zomilo::film
