#pragma once

#include "prize/gacha.h"
#include "prize/piece_display.h"
#include "prize/prize_choice.h"
#include "prize/skin_display.h"
#include "prize/unlock_assets.h"

namespace zomilo {

// Pays a jackpot out: the board slides up, and in the room behind it one capsule opens after the other.
class PCK_UnlocksController final : public Component, public PrizeChoice {
  public:
    explicit PCK_UnlocksController(Object& board);

    // The prizes that have not been shown to their end. The game state's count, of those not yet paid, drops as each
    // is written into the profile, so that a save at any moment pays each prize once.
    int remainingPrizes = 0;

    const Prize& CurrentPrize() const { return prize_; }

    void ShowDispenser();
    void EndShowingDispenser() { NextPrize(); }
    void NextPrize();
    void PrizeEnded();
    void HideDispenser();
    void EndHidingDispenser();

    // The displays' clips call these.
    void UpdateCollectionPieces();
    void UpdateCollectionTracks();
    void RaiseCollectedNumber();
    void UpdateCollection() { skins_.RaiseOnShelf(Collected()); }
    void UpdateCollectedNumber();
    void PlayPieceUnlock();

    void PlayUnlockedTrack(int track);
    void PlayNewUnlock();
    void PlayRepeatedUnlock();
    void PlayMedal();
    void PlayBackToPachinko();

    void Awake() override;

  private:
    Animator& AddBoardAnimator(Object& board);
    Animator::State Ending(Animator::State display);
    // One prize fewer is owed.
    void Pay();
    void ShowTrackPiece();
    void AwardSkin();
    void PlayCopySound();
    // The pieces or copies that the player has with this prize.
    int Collected() const { return prize_.owned + 1; }

    const PCK_UnlockAssets unlockAssets;
    const PerMinigame<SkinSprites> skinSpritesDictionary = PCK_UnlockAssets::GetSkinsDictionary();
    const PerMinigame<float> skinsScale = PCK_UnlockAssets::GetSkinsScale();
    const PiecesArray pieces_;

    Object& room_;
    Animator& boardContainer;
    PCK_GachaController& gacha_;
    PieceDisplay jigsaw_;
    PieceDisplay record_;
    SkinDisplay skins_;

    Prize prize_;
    // The first capsule of a jackpot takes its time.
    bool firstPrize = false;
};

inline Ref<PCK_UnlocksController> PCK_unlocksController;

}  // namespace zomilo
