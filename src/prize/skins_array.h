#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "prize/unlock_assets.h"

namespace zomilo {

// A gallery of the first twenty minigames' skins, each minigame's on a grid of its own, that can fly to one and reveal
// it.
class SkinsArrayController final : public Component {
  public:
    using SpriteTable = std::map<std::string_view, SkinSprites>;

    SkinsArrayController();

    const SpriteTable& GetSpritesDictionary() const { return sprites; }
    bool Shows(std::string_view minigame, int skin) const { return Picture(minigame, skin).Enabled(); }

    // Flies to the minigame, reveals the skin a second later, and after another second flies off.
    void Unlock(std::string_view minigame, int skin);
    void MoveToContainer(std::string_view minigame) { FlyTo(groups_.at(minigame).container->Position()); }
    void AddToCollection();
    void DisableCollectionParticles() { addToCollectionParticles.SetActive(false); }
    void MoveOut();

    void Awake() override;
    void Update() override;

  private:
    struct Group {
        Object* container;
        std::array<SpriteRenderer*, kSkinCount> pictures;
    };

    void AddGroup(std::string_view code, float scale);
    SpriteRenderer& Picture(std::string_view minigame, int skin) const;
    void FlyTo(Vec2 position);

    SpriteTable sprites;
    std::map<std::string_view, Group> groups_;
    Object& addToCollectionParticles;

    Vec2 initialPos{};
    Vec2 finalPos{};
    // Seconds into the flight.
    float timer = 0;
    bool movingToContainer = false;
    std::string givenMinigame;
    int givenSkin = 0;
};

inline Ref<SkinsArrayController> skinsArrayController;

}  // namespace zomilo
