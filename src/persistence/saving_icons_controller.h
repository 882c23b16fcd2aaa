#pragma once

#include "engine/runtime.h"

namespace zomilo {

// Shows, in a corner of the play field, that progress is being stored on the device or in the cloud.
class SavingIconsController : public Component {
  public:
    // Builds the icons as children of its object, which is a field overlay.
    SavingIconsController();

    // Shows the saving icon until a moment after the last call, in real time.
    void ShowAndHideSaving();
    // Shows, in its place, that a save has failed: anew at every call.
    void ShowSavingFailed();

    void ChangeCloudToUploading() { cloudIconSR.sprite = cloudIcons[0]; }
    void ChangeCloudToDownloading() { cloudIconSR.sprite = cloudIcons[1]; }
    void ShowCloud() { cloudIconAnim.SetBool("in", true); }
    void HideCloud() { cloudIconAnim.SetBool("in", false); }
    void ShowCloudError() { cloudErrorIconAnim.SetBool("action", true); }

    bool SavingShown() const { return savingIconAnim.GetBool("in"); }
    bool CloudShown() const { return cloudIconAnim.GetBool("in"); }
    bool SavingFailedShown() const {
        return savingFailedIconAnim.GetBool("failed") || savingFailedIconAnim.StateName() == "failed";
    }

  private:
    void Awake() override;
    void Update() override;

    const std::array<Sprite, 2> cloudIcons;
    SpriteRenderer& cloudIconSR;
    Animator& savingIconAnim;
    Animator& cloudIconAnim;
    Animator& cloudErrorIconAnim;
    Animator& savingFailedIconAnim;
    // Seconds until the saving icon hides.
    float timer = 0;
};

inline Ref<SavingIconsController> savingIconsController;

}  // namespace zomilo
