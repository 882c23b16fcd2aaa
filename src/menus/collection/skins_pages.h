#pragma once

#include "menus/collection/individual_skins.h"
#include "menus/collection/skin_slot.h"
#include "menus/common/value_picker.h"

namespace zomilo {

// A page of nine skins for each unlocked minigame, and a last page that leads back.
class COL_SkinsController final : public ValuePicker {
  public:
    explicit COL_SkinsController(MenuScreen& hub);

    std::vector<std::string_view> minigames;
    // An index into `minigames`; one more is the back page.
    int currentMinigame = 0;
    // Row by row.
    std::vector<SkinSlot> slots;

  private:
    void Initialize(bool comingBack) override;
    void Minus() override { Turn(-1); }
    void Plus() override { Turn(1); }
    void Accept() override;

    bool OnBackPage() const { return currentMinigame == int(minigames.size()); }
    void Turn(int direction);
    void UpdateSkins();

    Object& page_;
    Object& skinsGO;
    Object& backIcon;
    Animator& pageAnimator_;
    const Sprite skinsIcon_;
    SpriteRenderer& titleIconOverlaySR;
    COL_IndividualSkinsController& individualSkins;
};

}  // namespace zomilo
