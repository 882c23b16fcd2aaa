#pragma once

#include <memory>

#include "engine/runtime.h"

namespace zomilo {

class PCK_SlotsController;

// The boxing ring in which the player's number fights the middle reel's, and the zoom from there into a film.
class PCK_SlotBattleController final : public Component {
  public:
    // The camera's animator has the states "idle", "zoom in" and "zoom out".
    explicit PCK_SlotBattleController(Animator& cameraAnimator);

    // The battle is played by the slots' animator.
    void AddClips(Animator::Def& def, PCK_SlotsController& slots);
    void Cast(const Sprite& player, const Sprite& rival);

    void StartLoadingFightCinematic();
    void ZoomAndShowCinematic();
    void Fade();
    void ShowCinematic();
    // Back from the film, to the knock-out that it decided.
    void ZoomOut();

    void PlayPunch1();
    void PlayPunch2();
    void PlayRustle();
    void PlayRustleSoft();

    void Awake() override;
    void Update() override;

  private:
    struct Boxer {
        // `side` is -1 for the left corner.
        Boxer(Object& ring, float side);

        float side;
        Object& body;
        SpriteRenderer& number;
        Object& glove;
    };

    Animator::State Opening(std::string name);
    Animator::State FilmOpening();
    Animator::State Knockout(std::string name, PCK_SlotsController& slots, bool won);
    void AddBrawl(Animator::State& clip, float from, float to);

    Animator& renderCamAnim;
    Object& ring_;
    Boxer player_;
    Boxer rival_;
    Object& cloud_;
    Object& pow_;
    std::shared_ptr<SceneLoad> async;
    bool waitingForCinematic = false;
};

inline Ref<PCK_SlotBattleController> PCK_slotBattleController;

}  // namespace zomilo
