/*
 * Declares the wheel screen that opens the collection and keeps references to the three screens it
 * leads to.
 */
#pragma once

#include "menus/collection/minigames_list.h"
#include "menus/collection/skins_pages.h"
#include "menus/collection/tracks_list.h"

namespace zomilo {

// The collection's first screen.
class COLController final : public WheelScreen {
  public:
    // The values are positions on the wheel, so a new entry needs its disc and caption at the same
    // place.
    enum Entry { kSkins, kMinigames, kTracks, kBack };

    COLController();

  private:
    void Initialize(bool comingBack) override;
    void UpdateInfo() override;
    bool MayAccept() const override;
    void Accept() override;

    Caption caption_;
    COL_SkinsController& skinsController;
    COL_Minigames_Controller& minigamesController;
    COL_TracksController& tracksController;
};

}  // namespace zomilo
