#pragma once

// What the parts of the machine share: its sheets, its layers and a few small pieces of scenery.

#include <string_view>
#include <vector>

#include "engine/runtime.h"

namespace zomilo::prize {

inline const Sheet kCabinetArt{"prize/cabinet"};
inline const Sheet kReelArt{"prize/reels"};
inline const Sheet kDispenserArt{"prize/dispenser"};

inline Sound MachineSound(std::string_view name) { return Sound{"prize/sounds/" + std::string(name)}; }

// Drawing orders, back to front. Within one, what is built later is in front.
enum Order : int {
    kRoom,
    kPrizes,
    kCapsule,
    kPlayfield,
    kHole,
    kPins,
    kMarbles,
    kFrame,
    kApron,
    kMarqueeBack,
    kMarquee,
    kEffects,
    kWhiteFade,
};

// Units. The camera at rest sees the whole cabinet.
inline constexpr Vec2 kViewCenter{0, 0.5f};
inline constexpr float kViewSize = 5;
// The height of the middle of the reels.
inline constexpr float kReelsY = 4.47f;
// On the board.
inline constexpr Vec2 kCounterAt{0, -4};
// In the room behind the board: where a capsule opens.
inline constexpr Vec2 kPrizeAt{1.55f, 0.85f};

inline constexpr Color kGold = Color::Hex(0xffcf2e);
inline constexpr Color kPaleGold = Color::Hex(0xfff3a8);
inline constexpr Color kPink = Color::Hex(0xff5f9e);

// A child that shows a sprite, for clips to move.
Object& AddPart(Object& parent, const Sprite& sprite, Order order, Vec2 position = {});
// A clip's keys for something that swells to `size` and settles again.
Curve<float> Throb(float time, float size, float seconds = 0.25f);
// Sparks that fly off in all directions and shrink away.
ParticleSystem::Def Sparks(Order order, int burst, Range speed);

// A whole number in a fixed count of digits, with leading zeros. One that does not fit shows as all nines.
class Readout {
  public:
    struct Def {
        // Indexed by digit.
        std::vector<Sprite> sprites;
        int digits;
        // Units from digit to digit, and the middle of the row.
        float pitch;
        Vec2 position{};
        float scale = 1;
        Color color;
        Order order;
        std::optional<DropShadow> shadow;
    };

    Readout(Object& parent, Def def);

    Object& object() const { return object_; }
    void Show(int number);
    int Shown() const { return shown_; }
    void Tint(Color color);

  private:
    Object& object_;
    std::vector<Sprite> sprites_;
    // The units first.
    std::vector<SpriteRenderer*> digits_;
    int shown_ = 0;
};

// Digits that glow behind glass, and small outlined ones.
std::vector<Sprite> LitDigits();
std::vector<Sprite> TagDigits();

class Confetti final : public Component {
  public:
    // `direction` is in degrees, `speed` in units a second.
    Confetti(Vec2 area, Range direction, Range speed, Order order);

    // With its sound. It is cleared away three seconds later.
    void Throw();
    void DisableConfetti() { object().SetActive(false); }

  private:
    CallId clearing_{};
};

}  // namespace zomilo::prize
