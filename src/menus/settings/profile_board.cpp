/*
 * Draws the current profile's number, play time and completion. The plate, its labels and its
 * pictures are spawned once, and UpdateProfile then rewrites only the digits, their colour and the
 * title's icon. It loads the profile into globalControl first, since the three update methods read
 * everything from there.
 */
#include "menus/settings/profile_board.h"

#include "core/global_control.h"

namespace zomilo {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr int kComplete = 100;

constexpr Vec2 kPlatePosition{0, 1.5f};
// On the plate: a row of labels above a row of digits.
constexpr float kLabelY = 0.42f;
constexpr float kRowY = -0.17f;
constexpr float kRowScale = 0.5f;
constexpr float kNumberX = -2.9f;
constexpr float kClockX = -1.74f;
constexpr float kColonX = 0;
constexpr float kStarX = 1.44f;
constexpr float kPercentX = 3.35f;
constexpr float kEmblemScale = 0.68f;

DigitRow& SpawnFigure(Object& plate, float x, Align align) {
    return SpawnDigits(plate, {.position = {x, kRowY}, .scale = kRowScale, .align = align});
}

Object& SpawnPlate(Object& parent) {
    Object& plate = SpawnPicture(parent, kMenuBoards["profile-plate"], kPlatePosition).object();
    // The first entry spells out its type, and the list takes the type of the others from it.
    for (const auto& [label, x] : {std::pair{"Profile", kNumberX}, {"Play time", -0.53f}, {"Complete", 2.37f}}) {
        SpawnText(plate, {.text = label, .size = 0.3f, .color = tone::kPale}, {x, kLabelY});
    }
    SpawnPicture(plate, kMenuBoards["clock"], {kClockX, kRowY}, kEmblemScale);
    SpawnPicture(plate, kMenuBoards["colon"], {kColonX, kRowY}, kRowScale);
    SpawnPicture(plate, kMenuBoards["star"], {kStarX, kRowY}, kEmblemScale);
    SpawnPicture(plate, kMenuBoards["percent"], {kPercentX, kRowY}, 0.42f);
    return plate;
}

}  // namespace

ProfileIcons::ProfileIcons() {
    // One icon for each profile, in ascending order, so that Current can find it by its distance
    // from kFirstProfile.
    for (int profile = kFirstProfile; profile <= kLastProfile; ++profile) {
        icons_.push_back(kMenuIcons.With("number", fmt::format("shell/glyphs#digit-{}", profile))["profile"]);
    }
}

// A number outside the range makes at() throw; one below kFirstProfile turns into a huge index and
// is caught in the same way.
Sprite ProfileIcons::Current() const { return icons_.at(size_t(globalControl->GetProfile() - kFirstProfile)); }

// Hours end 0.11 left of the colon and minutes begin 0.11 right of it, so both stay close to it
// whatever their digits.
ProfileBoard::ProfileBoard(Object& parent)
    : plate(SpawnPlate(parent)),
      profileNumber(SpawnDigits(plate, {.position = {kNumberX, kRowY}, .scale = 0.62f, .color = tone::kYellow})),
      hours(SpawnFigure(plate, kColonX - 0.11f, Align::right)),
      minutes(SpawnFigure(plate, kColonX + 0.11f, Align::left)),
      progressNumbers(SpawnFigure(plate, kPercentX - 0.27f, Align::right)),
      titleIconOverlay(SpawnTitle(parent, "PROFILE", {}, kProfileColor)) {}

void ProfileBoard::UpdateProfile() {
    // Replaces what globalControl holds, so a caller with unsaved progress has to save it before.
    globalControl->LoadData();
    UpdateProfileNumber();
    UpdatePlaytime();
    UpdateProgress();
}

void ProfileBoard::UpdateProfileNumber() {
    profileNumber.Show(globalControl->GetProfile());
    titleIconOverlay.sprite = profileNumbersBig.Current();
}

void ProfileBoard::UpdatePlaytime() {
    // A profile that has been started never looks unplayed.
    const int least = globalControl->unlockedMinigames.empty() ? 0 : kSecondsPerMinute;
    // Seconds beyond a full minute are dropped: 7384 seconds make 123 minutes, shown as 2 hours
    // and 3 minutes. With a minigame unlocked, 20 seconds are raised to 60 and show as 1 minute.
    const int totalMinutes = std::clamp(globalControl->playtime, least, kMaxPlaytime) / kSecondsPerMinute;
    hours.Show(totalMinutes / kMinutesPerHour, 2);
    minutes.Show(totalMinutes % kMinutesPerHour, 2);
}

void ProfileBoard::UpdateProgress() {
    const int finalProgress = globalControl->CalculateProgress();
    // Drawing the board thus also changes globalControl: the flag is set as soon as a profile at
    // exactly 100 is shown, and is not cleared here below that.
    if (finalProgress == kComplete) globalControl->_999 = true;
    progressNumbers.Show(finalProgress, 3);
    // Set on each update, because the same digits may have shown a complete profile before and
    // would stay yellow.
    progressNumbers.SetColor(finalProgress == kComplete ? tone::kYellow : kWhite);
}

}  // namespace zomilo
