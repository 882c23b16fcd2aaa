#pragma once

#include <unordered_map>
#include <vector>

#include "engine/draw/drawable.h"

namespace zomilo {

// All that shows at one moment, back to front. It refers to no object, so drawing it cannot touch the game.
class Snapshot {
  public:
    // Of the live scenes, as they are now.
    static Snapshot Take();

    // The moment that lies that part of the way from an earlier snapshot to this one. What is new or has jumped is
    // shown as it is now.
    Snapshot Since(const Snapshot& earlier, float part) const;

    const std::vector<DrawItem>& Items() const { return items_; }
    const DrawItem* Find(uint64_t key) const;

  private:
    std::vector<DrawItem> items_;
    std::unordered_map<uint64_t, size_t> places_;
};

}  // namespace zomilo
