#pragma once

#include <array>

#include "prize/look.h"

namespace zomilo {

// The corner of the marquee that shows the rank. It also times the opening of the visit.
class PCK_RankController final : public Component {
  public:
    PCK_RankController();

    // Shows the stock of marbles, then lets the player in.
    void ShowRank();
    void ActivateInput();
    void End();

    void Initialize();
    void UpdateRankCorner();
    void RaiseRankCorner();
    void RaiseRankCornerWithSound();
    int CornerStarsNumber() const { return cornerStarsN.Shown(); }
    Object& CornerStar() const { return cornerStar_; }

    void UpdateMarblesCounter();
    // One step of a count-up below the corner, each a little higher in pitch.
    void ChangeMarblesNumberTo(int n);

    void PlayBounce();
    void PlayStar();
    void PlayTransition();

    void Awake() override;
    void Start() override { Initialize(); }

  private:
    Object& cornerStar_;
    prize::Readout cornerStarsN;
    prize::Readout marblesCounterNumbers;
    Animator& animator_;
    float marblesPitch = 1;
    float rankPitch = 1;
};

inline Ref<PCK_RankController> PCK_rankController;

// The stars that fly from the hole to the corner, where each raises the rank.
class PCK_HoleStarsController final : public Component {
  public:
    PCK_HoleStarsController();

    // Does nothing while all three are in flight.
    void ShowStar();

    void Awake() override;
    void Update() override;

  private:
    struct Star {
        Animator* animator = nullptr;
        bool showing = false;
        bool raised = false;
        // 0 at the hole, 1 at the corner.
        float timer = 0;
        Vec2 origin{};
    };

    std::array<Star, 3> stars_;
};

inline Ref<PCK_HoleStarsController> PCK_holeStarsController;

}  // namespace zomilo
