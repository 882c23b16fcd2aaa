/*
 * Lays out groups of nine skin pictures under one object and moves that object to play a reveal.
 * The constructor builds the pictures, and Awake enables those whose skin the profile has. Unlock
 * starts a timed chain: a flight to the minigame's group, the picture with its particles, and a
 * flight out. FlyTo only sets a flight up, and Update carries it out frame by frame.
 */
#include "prize/skins_array.h"

#include "core/global_control.h"
#include "prize/look.h"
#include "runs/minigame_art.h"

namespace zomilo {
namespace {

using namespace prize;

// In the order of kMinigameCodes.
constexpr float kScales[] = {
    1.5f, 1, 1.25f, 0.75f, 1, 1.25f, 1, 1.25f, 1, 1,      // MTO to PPR
    1,    1, 1.25f, 0.5f,  1, 1,     1, 1,     1, 0.75f,  // SNW to SWO
};
// By skin. The golden one sits in the middle.
constexpr Vec2 kGrid[kSkinCount] = {{-2, 2}, {0, 2}, {2, 2}, {-2, 0}, {2, -2}, {2, 0}, {-2, -2}, {0, -2}, {0, 0}};
constexpr float kFirstGroupX = 8;
constexpr float kGroupPitch = 6;
constexpr float kGroupZ = -6;
// How far the gallery flies off, beyond the width of its groups.
constexpr float kExitMargin = 10;
constexpr Color kShadow{0, 0, 0, 175};
// Of a flight, and of the reveal.
constexpr float kSeconds = 1;

}  // namespace

SkinsArrayController::SkinsArrayController()
    : addToCollectionParticles(object().Spawn({.name = "Reveal", .active = false})) {
    addToCollectionParticles.Add<ParticleSystem>(Sparks(kEffects, 24, {2, 5}));
    // Scales and codes are paired by index. A code past the end of kScales would get no group, and
    // Picture would throw for it.
    for (size_t i = 0; i < std::size(kScales); ++i) AddGroup(kMinigameCodes[i], kScales[i]);
}

void SkinsArrayController::AddGroup(std::string_view code, float scale) {
    // Has to be worked out before the map gains the new entry: the first group stands at 8, the
    // second at 14 and the twentieth at 122.
    const float x = kFirstGroupX + kGroupPitch * float(groups_.size());
    Group& group = groups_[code];
    group.container =
        &object().Spawn({.name = fmt::format("{} skins container", code), .position = {x, 0}, .z = kGroupZ});
    for (size_t skin = 0; skin < group.pictures.size(); ++skin) {
        const Sprite sprite = sprites[code][skin] = MinigamePortrait(code, int(skin));
        Object& picture = group.container->Spawn(
            {.name = fmt::format("{}{}", code, skin + 1), .position = kGrid[skin], .scale = Vec2{scale}});
        group.pictures[skin] = &picture.Add<SpriteRenderer>({.sprite = sprite});
        // A picture of its own, which stays as the outline of a skin that is still missing.
        picture.Spawn({.name = picture.name + "_s", .position = Vec2{kShadowOffset}, .z = 0.1f})
            .Add<SpriteRenderer>({.sprite = sprite, .color = kShadow});
    }
}

SpriteRenderer& SkinsArrayController::Picture(std::string_view minigame, int skin) const {
    return *groups_.at(minigame).pictures.at(size_t(skin));
}

void SkinsArrayController::Awake() {
    skinsArrayController = this;
    for (const auto& [code, group] : groups_) {
        for (size_t skin = 0; skin < group.pictures.size(); ++skin) {
            // Only the renderer is switched, not its object, so the shadow child goes on showing.
            group.pictures[skin]->SetEnabled(globalControl->skinsDictionary[code][skin] > 0);
        }
    }
}

void SkinsArrayController::Unlock(std::string_view minigame, int skin) {
    // Kept in members because AddToCollection runs a second later and takes no arguments.
    givenMinigame = minigame;
    givenSkin = skin;
    MoveToContainer(minigame);
    Invoke(kSeconds, &SkinsArrayController::AddToCollection);
}

void SkinsArrayController::AddToCollection() {
    SpriteRenderer& picture = Picture(givenMinigame, givenSkin);
    picture.SetEnabled(true);
    addToCollectionParticles.SetPosition(picture.object().Position());
    addToCollectionParticles.SetActive(true);
    Invoke(kSeconds, &SkinsArrayController::DisableCollectionParticles);
    Invoke(kSeconds, &SkinsArrayController::MoveOut);
}

// Twenty groups give 20 * 6 + 10 = 130, past the last container's 122.
void SkinsArrayController::MoveOut() { FlyTo({float(groups_.size()) * kGroupPitch + kExitMargin, 0}); }

void SkinsArrayController::FlyTo(Vec2 position) {
    initialPos = object().Position();
    finalPos = position;
    timer = 0;
    movingToContainer = true;
}

void SkinsArrayController::Update() {
    if (!movingToContainer) return;
    object().SetPosition(Lerp(initialPos, finalPos, SmoothStep(0, 1, timer / kSeconds)), 0);
    // Judged by the same timer value that placed the object, so the first frame at or past one
    // second still sets the end position before the flight stops.
    movingToContainer = timer < kSeconds;
    timer += Time::Delta();
}

}  // namespace zomilo
