#pragma once

#include "minigames/PNG/difficulty.h"
#include "minigames/PNG/templates.h"

namespace zomilo {

// One square of ice.
class PNG_Tile final : public Component {
  public:
    // Units.
    static constexpr float kSide = 0.75f;

    struct Def {
        SpriteRenderer& sr;
        Collider& coll;
        // Inner, surface, and the same two at the right end of a run.
        std::vector<Sprite> iceSprites;
    };

    explicit PNG_Tile(Def def) : rig_(std::move(def)) {}

    // `depth` counts the tiles of its stack from this one down.
    void Become(bool top, bool endTile, int depth);

  private:
    Def rig_;
};

// Scrolls all the ice.
class PNG_IceController final : public Component {
  public:
    PNG_IceController(const PNG_Difficulty& difficulty, Pool<PNG_Tile> pool)
        : difficulty_(difficulty), tiles(std::move(pool)) {}

    // Back to the pool.
    static void Disable(Object& go) { go.SetActive(false); }

  private:
    void Update() override;

    const PNG_Difficulty& difficulty_;
    Pool<PNG_Tile> tiles;
};

// Lays one map after another, with their marbles.
class PNG_IceSpawner final : public Component {
  public:
    static constexpr int pooledAmount = 100;

    struct Def {
        const PNG_Difficulty& difficulty;
        const PlayerController& player;
        Pool<PNG_Tile> tiles;
    };

    explicit PNG_IceSpawner(Def def) : rig_(std::move(def)) {}

    // A plain floor across the field.
    void CreateInitialBatch();
    // Joins the map to the tile that was laid last.
    void CreateMap(const PNG_Map& map);
    void DisableAll() const { rig_.tiles.DeactivateAll(); }

  private:
    void Start() override { CreateInitialBatch(); }
    void Update() override;
    void CreateBatch();
    void PlaceTile(Vec2 pos, bool top, bool endTile, int depth);
    void OfferMarble(Vec2 pos);

    Def rig_;
    const Object* lastBlock = nullptr;
    float marbleChance = 0;
    // The next place for a marble gets one for certain.
    bool firstMarble = false;
    int marblesOnBatch = 0;
};

}  // namespace zomilo
