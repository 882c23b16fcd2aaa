#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/runtime.h"

// What the menus' screens are furnished with.

namespace zomilo {

inline const Sheet kMenuIcons{"menus/icons"};
inline const Sheet kMenuBoards{"menus/boards"};
inline const Sheet kShellIcons{"shell/icons"};

// The colours of discs and digits.
namespace tone {
inline constexpr Color kRed = Color::Hex(0xff5f66);
inline constexpr Color kOrange = Color::Hex(0xffa23e);
inline constexpr Color kYellow = Color::Hex(0xffcf2e);
inline constexpr Color kGreen = Color::Hex(0x4be07f);
inline constexpr Color kTeal = Color::Hex(0x2fd6c4);
inline constexpr Color kBlue = Color::Hex(0x45b4ff);
inline constexpr Color kIndigo = Color::Hex(0x7d7bf0);
inline constexpr Color kViolet = Color::Hex(0xb275ff);
inline constexpr Color kPink = Color::Hex(0xff8ad0);
inline constexpr Color kPale = Color::Hex(0xd9dcf2);
}  // namespace tone

// Of what is switched off and on.
inline constexpr std::array enabledColors{tone::kRed, tone::kGreen};

// Where a screen has nothing but a wheel and its caption.
inline constexpr float kWheelY = 0.5f;
inline constexpr float kCaptionY = -1.8f;
// Where it needs the room: the caption stands on the floor.
inline constexpr float kLowCaptionY = -3.15f;

// A screen's icon and its name of up to ten capitals, on a ribbon along the top of the field. Returns the picture on
// the icon's disc.
SpriteRenderer& SpawnTitle(Object& parent, std::string_view name, Sprite overlay, Color color);

// A clip that makes its object spring into place.
class Pop {
  public:
    // From that part of its size.
    explicit Pop(Object& object, float from = 0.8f);
    void Play() const;

  private:
    Animator& animator_;
};

// A plate that says in a word or two what accept would do, or how things stand.
class Caption {
  public:
    explicit Caption(Object& parent, float y = kCaptionY);

    void Show(std::string_view text);
    void Hide() { plate_.SetActive(false); }

  private:
    Object& plate_;
    TextLabel& label_;
    Pop pop_;
};

// Spawns a child with a sprite that casts a shadow.
SpriteRenderer& SpawnPicture(Object& parent, Sprite sprite, Vec2 position = {}, float scale = 1);
TextLabel& SpawnText(Object& parent, TextLabel::Def def, Vec2 position = {});
// Gives the backdrop another colour while the parent is active.
void SpawnBackground(Object& parent, Color color);
// Lets an object lean to and fro, that many degrees each way.
void AddSway(Object& object, float degrees);
// Twinkling stars in a box around that position. At a rate of 0 they come in one burst, on Play.
ParticleSystem& SpawnSparkles(Object& parent, Vec2 position, Vec2 area, float rate);
// It sways and twinkles.
Object& SpawnMedal(Object& parent, Vec2 position, float scale);

}  // namespace zomilo
