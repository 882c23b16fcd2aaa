#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zomilo {

// Where a rendered sound's samples lie: 16-bit, channel by channel within each frame.
struct SoundFile {
    std::filesystem::path path;
    size_t dataOffset = 0;
    int channels = 1;
    int frequency = 44100;
    int samples = 0;
};

struct SoundEntry;

// An effect or a piece of music, or none. Making one reads nothing, so it can be a constant of its scene.
class Sound {
  public:
    Sound() = default;
    explicit Sound(std::string name);

    explicit operator bool() const { return entry_ != nullptr; }
    bool operator==(const Sound&) const = default;

    const std::string& Name() const;
    // A file that is missing or malformed is logged as an error, once, and has no samples.
    const SoundFile& File() const;
    int Samples() const { return File().samples; }
    int Frequency() const { return File().frequency; }
    float Seconds() const { return float(Samples()) / float(Frequency()); }

    // Every sound that has been named so far.
    static std::vector<Sound> Named();

  private:
    SoundEntry* entry_ = nullptr;
};

}  // namespace zomilo
