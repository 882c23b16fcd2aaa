#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdl_rasterizer.h"

namespace zomilo {

// Captioned pictures, laid out in rows on one PNG.
class ContactSheet {
  public:
    explicit ContactSheet(int width) : width_(width) {}

    void Add(Image image, const std::string& caption);
    void NewRow();
    bool Save(const std::filesystem::path& file);

  private:
    struct Entry {
        Image image;
        Vec2 corner;
    };

    SdlRasterizer rasterizer_;
    int width_;
    std::vector<Entry> entries_;
    Vec2 next_{};
    float bottom_ = 0;
};

// Each symbol of a sheet in every skin that changes it; all of its symbols when none is named.
bool DrawSheet(const std::string& name, std::vector<std::string> symbols, const std::filesystem::path& file);

}  // namespace zomilo
