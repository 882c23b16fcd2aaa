#pragma once

#include <type_traits>
#include <vector>

#include "engine/world/object.h"

namespace zomilo {

// A fixed set of objects that are switched on and off in place of being made and destroyed. T is the component through
// which they are handled, or Object itself. A copy of a pool hands out the same objects.
template <class T>
class Pool {
  public:
    // `make(parent, arguments...)` builds one item and returns it; the pool leaves it inactive.
    Pool(Object& parent, int size, const auto& make, auto&&... arguments) {
        for (int i = 0; i < size; ++i) {
            items_.push_back(&make(parent, arguments...));
            ObjectOf(*items_.back()).SetActive(false);
        }
    }

    // The first item that is not active; none when all are.
    T* FirstFree() const {
        for (T* item : items_) {
            if (!ObjectOf(*item).ActiveSelf()) return item;
        }
        return nullptr;
    }

    // The first free item, moved there (keeping its depth) and activated.
    T* Place(Vec2 position) const {
        T* item = FirstFree();
        if (item) {
            ObjectOf(*item).SetPosition(position);
            ObjectOf(*item).SetActive(true);
        }
        return item;
    }

    void DeactivateAll() const {
        for (T* item : items_) ObjectOf(*item).SetActive(false);
    }

    T& operator[](size_t index) const { return *items_[index]; }
    size_t size() const { return items_.size(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

  private:
    static Object& ObjectOf(T& item) {
        if constexpr (std::is_same_v<T, Object>) {
            return item;
        } else {
            return item.object();
        }
    }

    std::vector<T*> items_;
};

}  // namespace zomilo
