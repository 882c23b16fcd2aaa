/*
 * Supplies the building blocks that the parts of the machine share: sprites, a pulse curve, a
 * particle definition, number displays and confetti. Throb and Sparks return plain data that a
 * caller may adjust before use, while Readout and Confetti put objects into the scene and keep
 * state between calls.
 */
#include "prize/look.h"

#include "shell/global_audio.h"

namespace zomilo::prize {
namespace {

const Sound kConfettiSound = MachineSound("confetti");
// Longer than the longest life of a piece, 2.2 s, so that none is cut off in the air.
constexpr float kConfettiSeconds = 3;
constexpr Color kConfettiColors[] = {kGold, kPink, Color::Hex(0x3fe6d4), Color::Hex(0x7df08f), kWhite};

}  // namespace

Object& AddPart(Object& parent, const Sprite& sprite, Order order, Vec2 position) {
    return SpawnSprite(parent, {.sprite = sprite, .order = order}, position).object();
}

// Starts and ends at 1, so it can loop without a jump. Throb(0, 1.15f, 0.8f) peaks at 0.24 s and
// is back at 0.8 s.
Curve<float> Throb(float time, float size, float seconds) {
    return {{time, 1}, {time + seconds * 0.3f, size, Ease::out}, {time + seconds, 1, Ease::inOut}};
}

ParticleSystem::Def Sparks(Order order, int burst, Range speed) {
    return {.sprites = {kCabinetArt["spark"]},
            .burst = burst,
            .speed = speed,
            .lifetime = {0.35f, 0.55f},
            .size = {0.7f, 1.3f},
            .spin = {-240, 240},
            .color = kGold,
            .color2 = kWhite,
            .sizeOverLife = {{0.4f, 1}, {1, 0}},
            .drag = 2,
            .order = order};
}

Readout::Readout(Object& parent, Def def)
    : object_(parent.Spawn({.name = "Digits", .position = def.position, .scale = Vec2{def.scale}})),
      sprites_(std::move(def.sprites)) {
    // Place 0 is the units, on the right, because Show fills the digits from the lowest up. Three
    // digits with a pitch of 1 sit at 1, 0 and -1.
    for (int place = 0; place < def.digits; ++place) {
        const float x = (float(def.digits - 1) / 2 - float(place)) * def.pitch;
        digits_.push_back(&SpawnSprite(
            object_, {.sprite = sprites_[0], .color = def.color, .order = def.order, .shadow = def.shadow}, {x, 0}));
    }
}

void Readout::Show(int number) {
    // Three digits hold 0 to 999: 1234 shows as 999, a negative number as 000, and 7 as 007.
    shown_ = std::clamp(number, 0, int(std::pow(10, digits_.size())) - 1);
    int rest = shown_;
    for (SpriteRenderer* digit : digits_) {
        digit->sprite = sprites_[rest % 10];
        rest /= 10;
    }
}

void Readout::Tint(Color color) {
    for (SpriteRenderer* digit : digits_) digit->color = color;
}

std::vector<Sprite> LitDigits() { return kReelArt.Frames("lit", 10); }

std::vector<Sprite> TagDigits() { return kReelArt.Frames("tag", 10); }

Confetti::Confetti(Vec2 area, Range direction, Range speed, Order order) {
    // One system for each colour, so a throw is 5 * 16 = 80 pieces.
    for (Color color : kConfettiColors) {
        object().Add<ParticleSystem>({.sprites = {kCabinetArt["confetto"]},
                                      .burst = 16,
                                      .area = area,
                                      .direction = direction,
                                      .speed = speed,
                                      .lifetime = {1.2f, 2.2f},
                                      .size = {0.7f, 1.2f},
                                      .rotation = {0, 360},
                                      .spin = {-500, 500},
                                      .color = color,
                                      .colorOverLife = FadeOutFrom(0.7f),
                                      .gravity = 0.7f,
                                      .drag = 1.8f,
                                      .order = order});
    }
    object().SetActive(false);
}

void Confetti::Throw() {
    // Switching it on is what makes it burst, also when the last throw is still falling.
    DisableConfetti();
    object().SetActive(true);
    globalAudio->Play(kConfettiSound, 1, 1, 0);
    // Without this the timer of an earlier throw would end the new one too soon: thrown at 0 s and
    // again at 2 s, the confetti would go off at 3 s instead of 5 s.
    CancelInvoke(clearing_);
    clearing_ = Invoke(kConfettiSeconds, &Confetti::DisableConfetti);
}

}  // namespace zomilo::prize
