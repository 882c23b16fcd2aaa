/*
 * Shows a won skin large in the room, with its name, its number of copies and the shelf of all
 * skins. SetCollection fills the shelf first; SetPrize then picks the winner and borrows its
 * sprite from the slot. Reveal only builds the clip that moves these parts, and its events call
 * the dispenser and the gacha, which own the counts. won_ links the steps: SetPrize stores it and
 * RaiseOnShelf uses it to find the slot.
 */
#include "prize/skin_display.h"

#include "prize/dispenser.h"
#include "prize/gacha.h"

namespace zomilo {
namespace {

using namespace prize;

const Sheet kGlyphs{"shell/glyphs"};
// A letter's place in this string is also its index in abcSprites, so the order of the two must
// match.
constexpr std::string_view abecedary = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

constexpr Color kEmptyCard = Color::Hex(0x4a3a94);
// The card colours also tell the looks apart in AddSlotAnimator, so the three must stay different
// from each other.
constexpr Color kOwnedCard = Color::Hex(0xbfeaff);
constexpr Color kMedalCard = kPaleGold;

// In the room.
constexpr float kShelfY = -3.1f;
constexpr float kShelfHiddenY = -5;
constexpr Vec2 kNameAt{kPrizeAt.x, -1.5f};
constexpr Vec2 kCopiesAt = kPrizeAt + Vec2{2.25f, 1.35f};
constexpr float kSlotPitch = 1.0625f;
// Times a skin's own scale, at which it is 2 units across.
constexpr float kHeroScale = 1.5f;
// With a skin 2 units across, this makes 0.8 on the shelf, which fits the 1.0625 between slots;
// the hero comes to 3.
constexpr float kShelfScale = 0.4f;
constexpr float kLetterScale = 0.64f;

// Places 0 to 3 fall at -1.75, -0.75, 0.25 and 1.25 letter widths. That is a quarter of a width
// left of centre, which leaves room for the number that follows place 3.
float LetterX(size_t place) { return (float(place) - 1.75f) * kGlyphWidth * kLetterScale; }

Readout::Def SmallDigits(int digits, Vec2 position) {
    return {.sprites = TagDigits(), .digits = digits, .pitch = 0.27f, .position = position, .order = kPrizes};
}

Animator& AddSlotAnimator(SpriteRenderer& card, SpriteRenderer& skin, Object& number) {
    Object& slot = card.object();
    Object& medal = AddPart(slot, kDispenserArt["small-medal"], kPrizes, {0, -0.47f});
    // A still look, chosen by the card's colour: the number shows only on an owned card, the medal
    // only on a medal card, and a locked skin is tinted with kInk.
    const auto look = [&](std::string name, Color color) -> Animator::State {
        return {
            .name = std::move(name),
            .tracks = {track::Tint(card, {{0, color}}), track::Tint(skin, {{0, color == kEmptyCard ? kInk : kWhite}}),
                       track::Active(number, {{0, color == kOwnedCard}}),
                       track::Active(medal, {{0, color == kMedalCard}})}};
    };
    // Takes a copy of a look and adds the jump, so the slot already has its final look while it
    // moves and needs no state to follow. The Y track starts and ends at 0 because the cards stand
    // at height 0 on the shelf. The count is refreshed as the jump begins.
    const auto jump = [&slot](Animator::State clip) {
        clip.length = 0.4f;
        clip.tracks.push_back(track::Size(slot, Throb(0, 1.45f, clip.length)));
        clip.tracks.push_back(track::Y(slot, {{0, 0}, {0.12f, 0.4f, Ease::out}, {clip.length, 0, Ease::outBounce}}));
        clip.events = {{0, [] { PCK_unlocksController->UpdateCollectedNumber(); }}};
        return clip;
    };
    return slot.Add<Animator>({
        .states = {look("locked", kEmptyCard), look("unlocked", kOwnedCard), look("medal", kMedalCard),
                   jump(look("numberUp", kOwnedCard)), jump(look("medalWon", kMedalCard))},
        .transitions = {{.to = "unlocked", .trigger = "unlocked"},
                        {.from = "locked", .to = "medal", .trigger = "medal"},
                        {.to = "medalWon", .trigger = "medal"},
                        {.to = "numberUp", .trigger = "numberUp"}},
    });
}

}  // namespace

// Members are built in the order card, skin, number, animator, and each later one uses the card.
// The skin has no sprite until SetCollection. The whole-number division puts slot kSkinCount / 2
// at x 0; five skins would start at -2.125.
SkinDisplay::Slot::Slot(Object& shelf, int index)
    : card(SpawnSprite(shelf, {.sprite = kDispenserArt["skin-slot"], .order = kPrizes},
                       {float(index - kSkinCount / 2) * kSlotPitch, 0})),
      skin(SpawnSprite(card.object(), {.order = kPrizes, .shadow = DropShadow{}}, {0, 0.19f})),
      number(card.object(), SmallDigits(1, {0, -0.42f})),
      animator(AddSlotAnimator(card, skin, number.object())) {}

// The root starts inactive and is switched on by the clip from Reveal. The plates, the copies and
// the hero hang from it, so they appear and vanish together.
SkinDisplay::SkinDisplay(Object& room)
    : root_(room.Spawn({.name = "Skins", .active = false})),
      shelf_(AddPart(root_, kDispenserArt["shelf"], kPrizes)),
      namePlate_(AddPart(root_, kDispenserArt["name-plate"], kPrizes, kNameAt)),
      charNumber(SpawnDigits(
          namePlate_, {.position = {LetterX(3) + 0.28f, 0}, .scale = kLetterScale, .color = kGold, .order = kPrizes})),
      copies_(root_.Spawn({.name = "Copies", .position = kCopiesAt})),
      copiesPlate_(AddPart(copies_, kDispenserArt["copies-plate"], kPrizes)),
      collectedNumber(SpawnDigits(copiesPlate_, {.position = {0.27f, 0}, .scale = 0.75f, .order = kPrizes})),
      medal(AddPart(copies_, kDispenserArt["medal"], kPrizes)),
      hero_(root_.Spawn({.name = "Hero"})),
      skin(SpawnSprite(hero_, {.order = kPrizes, .shadow = DropShadow{}})),
      progressNumberLeft(namePlate_, SmallDigits(3, {-0.6f, -0.65f})),
      progressNumberRight(namePlate_, SmallDigits(3, {0.6f, -0.65f})) {
    for (int index = 0; index < kSkinCount; ++index) slots_.emplace_back(shelf_, index);
    for (char letter : abecedary) abcSprites.push_back(kGlyphs[fmt::format("letter-{}", letter)]);
    for (size_t place = 0; place < letters_.size(); ++place) {
        letters_[place] = &SpawnSprite(namePlate_, {.order = kPrizes, .shadow = DropShadow{}}, {LetterX(place), 0});
        letters_[place]->object().SetScale(kLetterScale);
    }
    // The progress numbers stay hidden until ChangeCollectedNumbers is called.
    progressNumberLeft.object().SetActive(false);
    progressNumberRight.object().SetActive(false);
}

void SkinDisplay::SetCollection(const SkinSprites& skins, const SkinCopies& copies) {
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        // Reset comes before the trigger, so a slot filled earlier doesn't carry over its old
        // state. A skin with no copies gets no trigger and stays as Reset left it.
        slot.animator.Reset();
        slot.skin.sprite = skins[i];
        skins[i].Prefetch();
        slot.number.Show(copies[i]);
        if (copies[i] > 0) slot.animator.SetTrigger(copies[i] < kCopiesForMedal ? "unlocked" : "medal");
    }
}

void SkinDisplay::ChangeCollectionScale(float newScale) {
    for (Slot& slot : slots_) slot.skin.object().SetScale(newScale * kShelfScale);
    // The scale goes on the skin and not on hero_, whose size the Reveal clip drives. The two
    // multiply and neither overwrites the other.
    skin.object().SetScale(newScale * kHeroScale);
}

void SkinDisplay::SetPrize(int index, int copies) {
    won_ = size_t(index);
    // Needs SetCollection to have run, or the slot has no sprite to lend. at() also refuses a
    // negative index, which size_t turns into a huge one.
    skin.sprite = slots_.at(won_).skin.sprite;
    charNumber.Show(index + 1);
    ShowCopies(copies);
}

void SkinDisplay::WriteMinigameName(std::string_view minigame) {
    for (size_t place = 0; place < std::min(letters_.size(), minigame.size()); ++place) {
        // Only capitals are found, so names have to come in upper case. Letters beyond the last
        // place are dropped by the bound of the loop.
        const size_t letter = abecedary.find(minigame[place]);
        if (letter != std::string_view::npos) letters_[place]->sprite = abcSprites[letter];
    }
}

void SkinDisplay::ShowCopies(int copies) {
    // Plate and medal exclude each other: from kCopiesForMedal copies on, the medal replaces the
    // plate and the number on it.
    const bool complete = copies >= kCopiesForMedal;
    medal.SetActive(complete);
    copiesPlate_.SetActive(!complete);
    collectedNumber.Show(copies);
}

void SkinDisplay::RaiseOnShelf(int copies) {
    slots_[won_].animator.SetTrigger(copies < kCopiesForMedal ? "numberUp" : "medal");
}

void SkinDisplay::ChangeCollectedNumbers(int n1, int n2) {
    progressNumberLeft.object().SetActive(true);
    progressNumberLeft.Show(n1);
    progressNumberRight.object().SetActive(true);
    progressNumberRight.Show(n2);
}

// The pace stretches the moments but not the short moves kIn and kOut. At 1 the copies change at
// 0.9, the hero lands from its hop at 1.35, the shelf is updated at 1.4 and all leaves from 2.2 to
// 2.4. A pace below about 0.42 would put named + kIn after counted and break the time order of the
// copies' keys.
Animator::State SkinDisplay::Reveal(std::string name, float pace) {
    constexpr float kIn = 0.25f;
    constexpr float kOut = 0.2f;
    const float named = 0.3f * pace;
    const float counted = 0.9f * pace;
    const float shelved = 1.4f * pace;
    const float end = 2.4f * pace;
    const float leaving = end - kOut;
    const Vec2 hop = kPrizeAt + Vec2{0, 0.35f};
    return {
        .name = std::move(name),
        .length = end,
        .tracks = {track::Active(root_, {{0, true}, {end, false}}),
                   track::Size(hero_, {{0, 0.3f}, {0.3f, 1, Ease::outBack}, {leaving, 1}, {end, 0, Ease::inBack}}),
                   track::Rotation(hero_, {{0, -30}, {0.3f, 6, Ease::out}, {counted, 0, Ease::inOut}}),
                   track::Position(hero_, {{counted, kPrizeAt},
                                           {counted + 0.12f, hop, Ease::out},
                                           {counted + 0.45f, kPrizeAt, Ease::outBounce}}),
                   track::Size(namePlate_,
                               {{named, 0}, {named + kIn, 1, Ease::outBack}, {leaving, 1}, {end, 0, Ease::in}}),
                   track::Size(copies_, {{named, 0},
                                         {named + kIn, 1, Ease::outBack},
                                         {counted, 1.6f, Ease::step},
                                         {counted + kIn, 1, Ease::outBack},
                                         {leaving, 1},
                                         {end, 0, Ease::in}}),
                   track::Y(shelf_, {{named, kShelfHiddenY},
                                     {named + kIn, kShelfY, Ease::out},
                                     {leaving, kShelfY},
                                     {end, kShelfHiddenY, Ease::in}})},
        .events = {{named, [] { PCK_gachaController->PlayTextAppears(); }},
                   {counted, [] { PCK_gachaController->PlayTextChange(); }},
                   {counted, [] { PCK_unlocksController->RaiseCollectedNumber(); }},
                   {shelved, [] { PCK_unlocksController->UpdateCollection(); }},
                   {leaving, [] { PCK_gachaController->PlayMovement(); }}},
    };
}

}  // namespace zomilo
