#pragma once

#include "engine/log.h"

namespace zomilo {

// Base of the engine's parts, which game code reaches as Part::Get(). One engine runs at a time.
template <class T>
class Current {
  public:
    static T& Get() {
        if (!current_) Panic("No engine is running.");
        return *static_cast<T*>(current_);
    }

    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

  protected:
    Current() {
        if (current_) Panic("Another engine is still running.");
        current_ = this;
    }
    ~Current() { current_ = nullptr; }

  private:
    static inline Current* current_ = nullptr;
};

}  // namespace zomilo
