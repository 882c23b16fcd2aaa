#pragma once

#include "minigames/TOP/balls.h"

namespace zomilo {

// Lays the floor column by column from the left, and with each column decides on a ball, a stack and a marble.
class TOP_Spawner final : public Component {
  public:
    static constexpr int pooledAmount = 50;
    static constexpr int ballPooledAmount = 6;
    static constexpr Vec2 kBlockSize{2.25f, 0.75f};

    struct Def {
        const TOP_Difficulty& difficulty;
        const PlayerController& player;
        // Of the floor and of the stacks alike.
        Pool<SpriteRenderer> blocks;
        Pool<TOP_BallController> balls;
        std::vector<Sprite> ballSprites;
        // Of the checkerboard.
        Color color1;
        Color color2;
    };

    explicit TOP_Spawner(Def def);

    void DoReset();
    void CreateInitialFloor();

  private:
    // The counters of the generator. A "combo" is a number of columns in a row.
    struct Counters {
        // The top row of the newest stack; 0 if there was none.
        int lastObstacleYindex = 0;
        // 0 while stacks are being built, and counts up through a gap.
        int noBrick = 5;
        int noBrickCombo = 5;
        int sameBrickCombo = 0;
        int noBallCombo = 0;
        // Chances of a ball that are still to be skipped.
        int noBallsYet = 1;
        int noMarbleCombo = 0;
        // Seconds since the last column.
        float floorCooldown = 0;
    };

    void Start() override { CreateInitialFloor(); }
    void LateUpdate() override { ManageFloorCreation(); }
    void ManageFloorCreation();
    bool LayColumn();
    void SpawnBrick();
    std::optional<int> ChooseStack() const;
    void SpawnBricks(int index);
    void ManageSpawnBall();
    void ManageSpawnMarble(int index);
    SpriteRenderer* PlaceBlock(Vec2 position, Color color) const;
    Color Other(Color color) const { return color == rig_.color1 ? rig_.color2 : rig_.color1; }
    float NextColumnX() const { return lastFloorBlock->object().X() - kBlockSize.x; }

    Def rig_;
    Counters count_;
    // The bottom block of the newest column.
    SpriteRenderer* lastFloorBlock = nullptr;
};

}  // namespace zomilo
