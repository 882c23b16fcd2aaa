#pragma once

#include <functional>
#include <span>
#include <vector>

#include "prize/look.h"

namespace zomilo {

// Shows a piece that has just been won, and flies it to its place among the others: the four of a minigame's jigsaw,
// or the two halves of a track's cover.
class PieceDisplay {
  public:
    // `places` are those of the pieces' pivots in the whole picture, which is 4 units across.
    PieceDisplay(Object& room, const Sprite& stand, std::initializer_list<Vec2> places);

    // The first `owned` pieces are in their places and the next is the prize. The rest show as dark shapes.
    void Set(std::span<const Sprite> pieces, int owned);
    // The piece snaps into its place.
    void Unlock(int piece) { slots_.at(size_t(piece)).animator->SetTrigger("unlock"); }
    // `landed` is called as the piece reaches its place.
    Animator::State Reveal(std::string name, std::function<void()> landed);

  private:
    struct Slot {
        SpriteRenderer* renderer;
        Animator* animator;
    };

    Slot MakeSlot(Vec2 place);
    // `part` runs from 0, held up in the middle of the room, to 1, in its place.
    void Fly(float part);

    Object& root_;
    Object& stand_;
    Object& picture_;
    std::vector<Slot> slots_;
    SpriteRenderer& skin;
    size_t won_ = 0;
};

}  // namespace zomilo
