#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math.h"

namespace zomilo {

struct Picture;

// A symbol of a sheet in one skin, or nothing. Cheap to copy. A scene's sprites are rasterised while it loads and kept
// for as long as somebody holds them, so look them up when the scene is built or started, not in mid-play.
class Sprite {
  public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<Picture> picture) : picture_(std::move(picture)) {}

    explicit operator bool() const { return picture_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    // In world units, around the pivot.
    Rect Bounds() const;
    Vec2 Size() const { return Bounds().Size(); }
    // Has an on-demand sprite rasterised in the background, because it is going to be drawn within a few seconds.
    void Prefetch() const;
    Picture* picture() const { return picture_.get(); }

  private:
    std::shared_ptr<Picture> picture_;
};

// An SVG file of symbols (docs/assets.md). Making one reads nothing, so it can be a constant of its scene.
class Sheet {
  public:
    using Variables = std::vector<std::pair<std::string, std::string>>;

    explicit Sheet(std::string name) : name_(std::move(name)) {}

    // A symbol that is not there is logged as an error and comes back empty.
    Sprite operator[](std::string_view symbol) const;
    // The symbols "stem-0" to "stem-<count - 1>".
    std::vector<Sprite> Frames(std::string_view stem, int count) const;

    Sheet Skin(std::string_view skin) const;
    Sheet Skin(int skin) const { return Skin(std::to_string(skin)); }
    // With one variable set, whatever the skin says.
    Sheet With(std::string variable, std::string value) const;
    // For big tables of which little is ever shown: its sprites are rasterised when drawn and dropped when not.
    Sheet OnDemand() const;

    const std::string& Name() const { return name_; }
    std::vector<std::string> Symbols() const;
    std::vector<std::string> Skins() const;

  private:
    std::string name_;
    std::string skin_;
    Variables variables_;
    bool onDemand_ = false;
};

}  // namespace zomilo
