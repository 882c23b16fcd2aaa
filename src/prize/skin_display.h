#pragma once

#include <array>
#include <vector>

#include "prize/look.h"
#include "prize/unlock_assets.h"
#include "shell/digit_row.h"

namespace zomilo {

// Shows a skin that has just been won, with its name and its copies, over a shelf of the minigame's nine.
class SkinDisplay {
  public:
    explicit SkinDisplay(Object& room);

    void SetCollection(const SkinSprites& skins, const SkinCopies& copies);
    void ChangeCollectionScale(float newScale);
    // One of the collection is the prize. Its counter starts from the copies that the player had before.
    void SetPrize(int index, int copies);
    // A character that is not a capital leaves its letter as it was.
    void WriteMinigameName(std::string_view minigame);

    // The large counter, which gives way to the medal.
    void ShowCopies(int copies);
    // The prize's place on the shelf jumps, and then asks for its new count.
    void RaiseOnShelf(int copies);
    void ShowCopiesOnShelf(int copies) { slots_[won_].number.Show(copies); }
    // Two counts of three digits each, under the name.
    void ChangeCollectedNumbers(int n1, int n2);

    // `pace` multiplies every time of the clip.
    Animator::State Reveal(std::string name, float pace);

  private:
    struct Slot {
        Slot(Object& shelf, int index);

        SpriteRenderer& card;
        SpriteRenderer& skin;
        prize::Readout number;
        Animator& animator;
    };

    Object& root_;
    Object& shelf_;
    std::vector<Slot> slots_;
    Object& namePlate_;
    std::vector<Sprite> abcSprites;
    std::array<SpriteRenderer*, 3> letters_{};
    DigitRow& charNumber;
    Object& copies_;
    Object& copiesPlate_;
    DigitRow& collectedNumber;
    Object& medal;
    Object& hero_;
    SpriteRenderer& skin;
    prize::Readout progressNumberLeft;
    prize::Readout progressNumberRight;
    size_t won_ = 0;
};

}  // namespace zomilo
