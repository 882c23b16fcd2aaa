/*
 * Builds the clip in which a won piece is held up, flies to its place in a small picture on a
 * stand, and the stand then rises to show the result. Set has to come before the clip plays, since
 * it chooses the piece that flies and the places that are already lit. Reveal returns a state for
 * the caller's animator, whose tracks move the flying piece and the stand by one clock. The place
 * itself stays dark until Unlock, for which the landing callback is the moment.
 */
#include "prize/piece_display.h"

#include "prize/dispenser.h"
#include "prize/gacha.h"

namespace zomilo {
namespace {

using namespace prize;

constexpr Color kMissingPiece = Color::Hex(0x3a2f6b);

// The stand waits low and small, and comes up to the middle once it has its piece.
constexpr float kHiddenY = -5.6f;
constexpr float kWaitingY = -2.65f;
// Also the flying piece's scale on landing, so that it matches the picture on the waiting stand.
constexpr float kWaitingScale = 0.5f;
constexpr float kProudY = 0.3f;
// Units across the longer side of a piece that is held up.
constexpr float kHeldSize = 3;

// Seconds.
constexpr float kTakeOff = 0.75f;
// These times have to keep rising from the take-off to the end, because the tracks use them as
// successive keys.
constexpr float kLanding = 1.05f;
constexpr float kRisen = 1.5f;
constexpr float kLeaving = 2.3f;
constexpr float kEnd = 2.5f;

}  // namespace

PieceDisplay::PieceDisplay(Object& room, const Sprite& stand, std::initializer_list<Vec2> places)
    : root_(room.Spawn({.name = "Pieces", .active = false})),
      stand_(SpawnSprite(root_, {.sprite = stand, .order = kPrizes, .shadow = DropShadow{}}, kPrizeAt).object()),
      picture_(stand_.Spawn({.name = "Picture"})),
      skin(SpawnSprite(root_, {.order = kPrizes, .shadow = DropShadow{}})) {
    for (Vec2 place : places) slots_.push_back(MakeSlot(place));
}

PieceDisplay::Slot PieceDisplay::MakeSlot(Vec2 place) {
    // The slot hangs under the picture, and that under the stand, so the places move and grow with
    // the stand without tracks of their own.
    SpriteRenderer& renderer = SpawnSprite(picture_, {.order = kPrizes}, place);
    Object& piece = renderer.object();
    // One order in front of the pieces, so the sparks are not hidden by the picture.
    ParticleSystem::Def burst = Sparks(kCapsule, 18, {5, 10});
    burst.size = {1.5f, 2.5f};
    burst.playOnEnable = false;
    ParticleSystem& sparks = piece.Add<ParticleSystem>(std::move(burst));
    // The bool lights pieces that the player already had, without any show. The trigger is for the
    // piece just won: it adds the swelling, the sparks and the sound.
    Animator& animator = piece.Add<Animator>({
        .states = {{.name = "locked", .tracks = {track::Tint(renderer, {{0, kMissingPiece}})}},
                   {.name = "unlocked", .tracks = {track::Tint(renderer, {{0, kWhite}})}},
                   {.name = "unlock",
                    .length = 0.3f,
                    .tracks = {track::Tint(renderer, {{0, kWhite}}), track::Size(piece, Throb(0, 1.18f, 0.3f))},
                    .events = {{0, [&sparks] { sparks.Play(); }},
                               {0, [] { PCK_unlocksController->PlayPieceUnlock(); }}}}},
        .transitions = {{.from = "locked", .to = "unlocked", .when = {{"unlocked", true}}},
                        {.to = "unlock", .trigger = "unlock"}},
    });
    return {&renderer, &animator};
}

void PieceDisplay::Set(std::span<const Sprite> pieces, int owned) {
    // The count of owned pieces is also the index of the prize, so it must be below the number of
    // slots and pieces. With 2 of 4 owned, pieces 0 and 1 are lit, piece 2 flies, and places 2 and
    // 3 are dark.
    won_ = size_t(owned);
    skin.sprite = pieces[won_];
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].renderer->sprite = pieces[i];
        pieces[i].Prefetch();
        slots_[i].animator->SetBool("unlocked", i < won_);
    }
}

void PieceDisplay::Fly(float part) {
    const Rect bounds = skin.sprite.Bounds();
    // The longer side decides: a piece of 2 by 1.5 units is held up at 1.5 times its size.
    const float scale = kHeldSize / std::max(bounds.Size().x, bounds.Size().y);
    // Worked out from the waiting stand's constants and not read from the stand, which has a track
    // of its own. A slot at (1, 1) gives (2.05, -2.15).
    const Vec2 place = Vec2{kPrizeAt.x, kWaitingY} + slots_[won_].renderer->object().LocalPosition() * kWaitingScale;
    // A pivot may lie away from the middle of its piece. Held up, the piece is centred by its
    // bounds; in its place, the pivot is what has to fit.
    skin.object().SetLocalPosition(glm::mix(kPrizeAt - bounds.Center() * scale, place, part));
    skin.object().SetScale(glm::mix(scale, kWaitingScale, part));
}

// The tracks keep `this` and a reference to the flying piece, so the display must outlive the
// state it returns.
Animator::State PieceDisplay::Reveal(std::string name, std::function<void()> landed) {
    // The easing dips below 0 at first, so the piece draws back a little before it flies off.
    const Curve<float> flight{{kTakeOff, 0}, {kLanding, 1, Ease::inBack}};
    const Curve<float> growth{{0, 0.3f}, {0.3f, 1, Ease::outBack}};
    Object& piece = skin.object();
    return {
        .name = std::move(name),
        .length = kEnd,
        .tracks = {track::Active(root_, {{0, true}, {kEnd, false}}),
                   [this, flight, growth, &piece](float time) {
                       // Fly sets the scale outright and must come first; the growth then
                       // multiplies it. The other way round the growth would be lost, and without
                       // Fly it would pile up from frame to frame.
                       Fly(flight.Evaluate(time));
                       piece.SetScale(piece.Scale() * growth.Evaluate(time));
                   },
                   track::Rotation(piece, {{0, -40}, {0.3f, 8, Ease::out}, {kTakeOff, -4, Ease::inOut}, {kLanding, 0}}),
                   // It stays for the frame that its place takes to light up.
                   track::Active(piece, {{0, true}, {kLanding + Time::kStep, false}}),
                   track::Y(stand_, {{0.2f, kHiddenY},
                                     {0.5f, kWaitingY, Ease::outBack},
                                     {kLanding + 0.1f, kWaitingY},
                                     {kRisen, kProudY, Ease::outBack}}),
                   track::Size(stand_, {{kLanding + 0.1f, kWaitingScale},
                                        {kRisen, 1, Ease::outBack},
                                        {kLeaving, 1},
                                        {kEnd, 0, Ease::inBack}})},
        .events = {{0.2f, [] { PCK_gachaController->PlayMovement(); }},
                   {kTakeOff, [] { PCK_gachaController->PlayMovement(); }},
                   {kLanding, std::move(landed)}},
    };
}

}  // namespace zomilo
