#pragma once

#include "story/fight_film.h"

namespace zomilo::film {

// A proposal of marriage. The machine never picks this film, and a skip ends it without a fade.
class ProposalController final : public FightFilm {
  public:
    ProposalController();

    Panel* scene01 = nullptr;
    Panel* scene02 = nullptr;
    Panel* scene03 = nullptr;
    Panel* scene04 = nullptr;
    Panel* scene05 = nullptr;
    Panel* scene07 = nullptr;
    Panel* scene09 = nullptr;
    // What is in the box: the middle reel's icon.
    Prop number;
    Prop confetti;

    void Update() override;

  private:
    void Begin() override;
    void ShowFirstPanel() override;
};

inline Ref<ProposalController> proposalController;

}  // namespace zomilo::film
