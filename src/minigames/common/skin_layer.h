#pragma once

#include <string>
#include <vector>

#include "engine/runtime.h"

namespace zomilo {

// A sprite that wears the skin of this visit. The player dresses every layer of its scene when it starts.
class SkinLayer final : public Component {
  public:
    struct Def {
        // Of the minigame's sheet. With `frames`, the stem of "symbol-0", "symbol-1" and so on.
        std::string symbol;
        int frames = 0;
        // Shown from a hit to the reset, if there is one.
        std::string hitSymbol;
        int order = 0;
        std::optional<DropShadow> shadow = DropShadow{};
        // False for a layer whose glints would be lost, as under a mask.
        bool mayGlint = true;
    };

    explicit SkinLayer(Def def);

    SpriteRenderer& sr;

    void Wear(const Sheet& skin);
    bool MayGlint() const { return def_.mayGlint && object().Active(); }
    // The hit picture stays, whatever frame is asked for.
    void ChangeToSprite(int frame);
    // The animation events that show these frames one after another.
    std::vector<Animator::Event> FrameEvents(std::initializer_list<int> frames, float secondsEach);

    void ShowHit(Color tint = kWhite);
    // Back to the first frame, untinted.
    void Restore();

  private:
    Def def_;
    std::vector<Sprite> frames_;
    Sprite hitSprite_;
    bool showingHit_ = false;
};

}  // namespace zomilo
