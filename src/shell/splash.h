#pragma once

#include <vector>

#include "engine/draw/text_label.h"
#include "engine/world/object.h"

namespace zomilo {

// What the boot scene holds besides the root object: the maker's splash and the LoadMMU that leads out of it.
void BuildSplash(Object& scene);

// Shows the splash for a second, asks for the main menu, and starts the load of the game state once the cloud allows
// it.
class LoadMMU final : public Component {
  public:
    LoadMMU(Object& camera, TextLabel& text) : cam(camera), creditsText(text) {}

  private:
    void Awake() override;
    void Update() override;

    void ActivateCamera();
    void ActivateNumbers();
    void Announce();
    void ResolveFramerate() const;

    Object& cam;
    TextLabel& creditsText;
    // Seconds since the camera came on.
    float timer = 0;
    std::vector<float> deltaTimes;
    bool cameraActivated = false;
    bool announced_ = false;
    // The main menu has been asked for.
    bool end = false;
    bool initialDataLoadCalled = false;
};

}  // namespace zomilo
