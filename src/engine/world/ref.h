#pragma once

#include <memory>

#include "engine/log.h"

namespace zomilo {

// Base of whatever a Ref can name.
class Referable {
  public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

  protected:
    ~Referable() = default;

  private:
    template <class T>
    friend class Ref;

    mutable std::shared_ptr<bool> life_;
};

// A pointer that is null once its object or component has died. For whatever may not live as long as its holder: a
// class's registered instance, a marble, an object of another scene. Within one scene a plain reference will do.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(T* target) : target_(target) {
        if (!target) return;
        std::shared_ptr<bool>& life = static_cast<const Referable*>(target)->life_;
        if (!life) life = std::make_shared<bool>();
        life_ = life;
    }

    T* get() const { return life_.expired() ? nullptr : target_; }
    operator T*() const { return get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (life_.expired()) Panic(__PRETTY_FUNCTION__);
        return *target_;
    }

  private:
    T* target_ = nullptr;
    std::weak_ptr<bool> life_;
};

}  // namespace zomilo
