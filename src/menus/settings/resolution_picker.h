#pragma once

#include "menus/common/furniture.h"
#include "menus/common/value_picker.h"
#include "menus/settings/resolution_list.h"
#include "shell/number_wheel_controller.h"

namespace zomilo {

inline constexpr Color kResolutionColor = tone::kBlue;

// Steps through the window's possible sizes. Only accept changes the window.
class SET_ScreenResolutionController final : public ValuePicker {
  public:
    // A width or a height. One of more than five digits shows its first four and a dot.
    class Figure {
      public:
        Figure(Object& board, float y);
        void Show(int pixels);

        DigitRow& digits;
        Object& dot;
    };

    explicit SET_ScreenResolutionController(MenuScreen& menu);

    NumberWheelController& numberWheelController;
    Object& board;
    Figure xNumbers;
    Figure yNumbers;

  private:
    void Update() override;

    void Initialize(bool) override { InitializeResolutions(); }
    bool MayStep(int direction) const override;
    void Minus() override;
    void Plus() override;
    void Accept() override;

    void InitializeResolutions();
    void Select(size_t index);
    void Apply();

    std::vector<Resolution> resolutions;
    size_t resolutionSelection = 0;
    // What the list was made for.
    WindowState window_;
};

}  // namespace zomilo
