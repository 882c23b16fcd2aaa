#pragma once

#include "engine/runtime.h"

namespace zomilo {

// Writes the preferences' defaults on the very first run, and applies the stored ones shortly after every start.
class PlayerPrefsLoader : public Component {
  private:
    void Start() override;

    static void InitialPrefs();
    void ApplyPrefs();
    void ApplyRotation();
};

}  // namespace zomilo
