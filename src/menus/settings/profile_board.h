#pragma once

#include "menus/common/furniture.h"
#include "shell/digit_row.h"

namespace zomilo {

inline constexpr Color kProfileColor = tone::kBlue;
// Of the wheel or the picker below a ProfileBoard.
inline constexpr float kBelowProfileBoardY = -0.95f;

// The picture for a disc that shows a figure and a profile's number.
class ProfileIcons {
  public:
    ProfileIcons();
    Sprite Current() const;

  private:
    std::vector<Sprite> icons_;
};

// The current profile at a glance: a title with its number, and a plate with its play time and its completion.
class ProfileBoard {
  public:
    explicit ProfileBoard(Object& parent);

    Object& plate;
    DigitRow& profileNumber;
    DigitRow& hours;
    DigitRow& minutes;
    DigitRow& progressNumbers;

    // Loads the profile from its file, and shows it.
    void UpdateProfile();

  private:
    void UpdateProfileNumber();
    void UpdatePlaytime();
    void UpdateProgress();

    const ProfileIcons profileNumbersBig;
    SpriteRenderer& titleIconOverlay;
};

}  // namespace zomilo
