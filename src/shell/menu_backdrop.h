#pragma once

#include "engine/draw/sprite_renderer.h"
#include "shell/stage.h"

namespace zomilo {

// Orders below the 0 of a menu's own pictures.
inline constexpr int kMenuPatternOrder = -100;
inline constexpr int kMenuRaysOrder = -90;
inline constexpr int kMenuFloorOrder = -50;

// Lets a pattern drift diagonally.
class MenuBGPatternController final : public Component {
  public:
    explicit MenuBGPatternController(TiledSprite& pattern) : rend(pattern) {}
    void Update() override;

  private:
    TiledSprite& rend;
};

// The stage of a menu scene, in that colour, with the drifting pattern. Call it in place of AddStage.
Stage AddMenuBackdrop(Object& scene, Color background);

// Slowly turning rays of light, 5.75 units across, for behind the middle of a wheel.
SpriteRenderer& SpawnRays(Object& parent, Vec2 position, int order = kMenuRaysOrder);

// Hills and a striped floor along the bottom of the field.
void SpawnMenuFloor(Object& parent);
// Marbles that hop along that floor.
void SpawnParade(Object& parent);

}  // namespace zomilo
