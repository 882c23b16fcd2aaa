#pragma once

#include <vector>

#include "prize/look.h"

namespace zomilo {

// The window on the capsule machine that counts the prizes down.
class PCK_DispenserNumberController final : public Component {
  public:
    PCK_DispenserNumberController();

    // 0 to 9.
    void Show(int count) { dispenserNumber_n0.sprite = slotNumberSprites.at(size_t(count)); }
    // Scrolls from that count to the one below.
    void Lower(int count);
    void DispenserNumberChangeEnd() { dispenserNumber_n0.sprite = dispenserNumber_n1.sprite; }

  private:
    const std::vector<Sprite> slotNumberSprites;
    Object& strip_;
    SpriteRenderer& dispenserNumber_n0;
    SpriteRenderer& dispenserNumber_n1;
    Animator& animator_;
};

// The capsule machine, and the capsule that it drops and that bursts open in the middle of the room.
class PCK_GachaController final : public Component {
  public:
    PCK_GachaController();

    // Its trigger "start" drops a capsule, quickly with the bool "fast". The integer "kind" and the bool "repeated"
    // choose the display that follows.
    Animator& animator;

    PCK_DispenserNumberController& Number() const { return number_; }
    // Completes the animator with the displays' clips, each of which begins as the capsule opens.
    void DefineClips(Animator::State track, Animator::State minigame, Animator::State skin, Animator::State repeated);
    // Takes one of the ordinary pairs of colours at random, or the golden pair for the golden skin.
    void ColorGashapon(int skin);

    void PlayMachineSounds();
    void PlayBounce();
    void PlayBounce2();
    void PlayStretch();
    void PlayPop();
    void PlayTextAppears();
    void PlayTextChange();
    void PlayMovement();

    void Awake() override;

  private:
    Animator::State Idle();
    // `pace` multiplies every time of the clip.
    Animator::State Drop(std::string name, float pace);
    Animator::State Opened(Animator::State display);

    Object& rays_;
    Object& machine_;
    Object& heap_;
    Object& crank_;
    PCK_DispenserNumberController& number_;
    Object& capsule_;
    SpriteRenderer& gashaponUp;
    SpriteRenderer& gashaponDown;
    prize::Confetti& confetti;
};

inline Ref<PCK_GachaController> PCK_gachaController;

}  // namespace zomilo
