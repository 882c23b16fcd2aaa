/*
 * Runs the music and the skip of a story film. Cues started by events leave their source in
 * musicAS, the same source that FadeMusic later fades. Update reads and clears the skip in one go,
 * so one request calls End once.
 */
#include "story/story_film.h"

#include "runs/minigames_controller.h"
#include "shell/global_audio.h"
#include "shell/pause_controller.h"
#include "shell/scene_change_controller.h"

namespace zomilo::film {
namespace {

constexpr float kMusicFadeSeconds = 0.5f;

}  // namespace

void StoryFilm::Begin() {
    pauseController->inCinematicSkipped = false;
    ShowFirstPanel();
}

void StoryFilm::Update() {
    if (std::exchange(pauseController->skip, false)) End();
}

void StoryFilm::BindMusic(std::initializer_list<SoundCue> cues) {
    for (const SoundCue& cue : cues) {
        // The cue is captured by value because the list is gone when the event fires. The scene
        // change is also tested only then.
        Bind(cue.event, [this, cue] {
            if (!sceneChangeController->transitioning) musicAS = &globalAudio->PlayMusic(cue.clip, cue.volume.from);
        });
    }
}

void StoryFilm::PlaySound(const SoundCue& cue) {
    if (!sceneChangeController->transitioning) Film::PlaySound(cue);
}

void StoryFilm::FadeMusic() { globalAudio->FadeMusic(musicAS, kMusicFadeSeconds); }

void StoryFilm::StartRun() {
    FadeMusic();
    minigamesController->firstMusic = true;
    minigamesController->StartMinigames(false);
    pauseController->inCinematic = false;
}

}  // namespace zomilo::film
