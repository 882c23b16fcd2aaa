/*
 * Draws one skin's tile on a page and refreshes it for whichever minigame the page shows. The
 * constructor spawns the parts once; Show then changes their sprites, scales and visibility from
 * the profile, so one set of slots serves all the pages.
 */
#include "menus/collection/skin_slot.h"

#include "core/global_control.h"
#include "runs/minigame_art.h"

namespace zomilo {
namespace {

// At its SkinScale, with what it wears.
constexpr float kUsualPortraitSize = 2.3f;

constexpr float kSlotScale = 0.96f;
constexpr Vec2 kPortraitPosition{0, 0.08f};
constexpr float kPortraitRoom = 1.95f;
constexpr Vec2 kCopiesPosition{0.62f, -0.62f};
constexpr Vec2 kMarkPosition{-0.68f, -0.68f};

Object& SpawnTile(Object& page, Vec2 position, int skin) {
    const bool golden = skin == kGoldenSkin;
    Object& tile = SpawnPicture(page, kMenuBoards[golden ? "golden-slot" : "slot"], position, kSlotScale).object();
    if (golden) SpawnSparkles(tile, {}, {1.7f, 1.7f}, 3);
    return tile;
}

}  // namespace

float PortraitScale(std::string_view minigame, float room) {
    const Vec2 size = MinigamePortrait(minigame, 0).Size();
    // The first term evens out the minigames, the second caps the longer side. With a room of 1.95
    // and a SkinScale of 1, the first gives about 0.85; a portrait 3 units long allows 0.65, which
    // wins.
    return std::min(SkinScale(minigame) * room / kUsualPortraitSize, room / std::max(size.x, size.y));
}

// The tile must exist before the pictures that hang from it, so skin and object are declared ahead
// of them.
SkinSlot::SkinSlot(Object& page, Vec2 position, int skinIndex)
    : skin(skinIndex),
      object(SpawnTile(page, position, skin)),
      skinSR_s(SpawnSprite(object, {.color = DropShadow{}.color, .blend = Blend::shadow},
                           kPortraitPosition + DropShadow{}.offset)),
      skinSR(SpawnSprite(object, {}, kPortraitPosition)),
      number(SpawnDigits(SpawnSprite(object, {.sprite = kMenuBoards["badge"]}, kCopiesPosition).object(),
                         {.scale = 0.42f, .shadow = {}})),
      medalGO(SpawnPicture(object, kMenuBoards["medal"], kCopiesPosition + Vec2{0, 0.06f}, 0.52f).object()),
      enabledIconSR(SpawnSprite(object, {}, kMarkPosition)),
      marks_{kMenuBoards["lamp-off"], kMenuBoards["lamp-on"]} {
    // Neighbours sway in opposite directions, while a portrait and its shadow share one angle and
    // stay together.
    const float sway = skin % 2 == 0 ? 3.0f : -3.0f;
    AddSway(skinSR_s.object(), sway);
    AddSway(skinSR.object(), sway);
}

void SkinSlot::Show(std::string_view minigame) const {
    const int copies = globalControl->skinsDictionary[minigame][size_t(skin)];
    skinSR_s.sprite = MinigamePortrait(minigame, skin);
    // Without a copy the portrait is emptied and its shadow remains as the silhouette.
    skinSR.sprite = copies > 0 ? skinSR_s.sprite : Sprite{};
    const float scale = PortraitScale(minigame, kPortraitRoom);
    for (SpriteRenderer* portrait : {&skinSR_s, &skinSR}) portrait->object().SetScale(scale);

    const bool medal = copies >= kCopiesForMedal;
    medalGO.SetActive(medal);
    // The medal and the number sit in the same corner, so one gives way to the other.
    medal ? number.Hide() : number.Show(copies);

    const bool enabled = globalControl->enabledSkins[minigame][size_t(skin)];
    enabledIconSR.sprite = marks_[enabled];
    enabledIconSR.color = enabledColors[enabled];
}

}  // namespace zomilo
