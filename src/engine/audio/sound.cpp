/*
 * Finds sounds by name and reads the header of their wave files when first asked. All Sounds of
 * one name point to the same entry, so they compare equal and share what File has read, even a
 * failure. The samples themselves are not loaded, only located.
 */
#include "engine/audio/sound.h"

#include <fstream>
#include <map>
#include <optional>

#include "engine/art/asset_folder.h"
#include "engine/log.h"

namespace zomilo {

struct SoundEntry {
    std::string name;
    std::optional<SoundFile> file;
};

namespace {

// A function's static, because sounds are named by other files' constants.
std::map<std::string, SoundEntry>& Entries() {
    // Sounds hold pointers to these entries, which a map does not move when others are added.
    static std::map<std::string, SoundEntry> entries;
    return entries;
}

uint32_t ReadNumber(std::istream& stream, int bytes) {
    uint32_t number = 0;
    // The lowest byte comes first: 0x44, 0xAC is read as 0xAC44, or 44100.
    for (int i = 0; i < bytes; ++i) number |= uint32_t(stream.get() & 0xff) << 8 * i;
    return number;
}

std::string ReadName(std::istream& stream) {
    std::string name(4, '\0');
    stream.read(name.data(), 4);
    return name;
}

// Walks the chunks up to the samples. The format has to come before them, since bits is still 0
// otherwise and the file is refused.
std::optional<SoundFile> ReadWaveHeader(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    if (ReadName(stream) != "RIFF" || ReadName(stream.ignore(4)) != "WAVE") return std::nullopt;
    SoundFile file{.path = path};
    uint32_t bits = 0;
    while (stream) {
        const std::string chunk = ReadName(stream);
        const size_t size = ReadNumber(stream, 4);
        const std::streamoff start = stream.tellg();
        if (chunk == "fmt ") {
            file.channels = int(ReadNumber(stream.ignore(2), 2));
            file.frequency = int(ReadNumber(stream, 4));
            bits = ReadNumber(stream.ignore(6), 2);
        } else if (chunk == "data" && stream) {
            const bool playable = bits == 16 && file.frequency > 0 && (file.channels == 1 || file.channels == 2);
            file.dataOffset = size_t(start);
            if (!playable || file.dataOffset + size > std::filesystem::file_size(path)) return std::nullopt;
            // Counted per channel: 400 bytes in stereo are 200 values, so 100 samples.
            file.samples = int(size / 2) / file.channels;
            return file;
        }
        // Chunks start at even offsets, so one of 5 bytes takes up 6.
        stream.seekg(start + std::streamoff(size + size % 2));
    }
    return std::nullopt;
}

}  // namespace

Sound::Sound(std::string name) : entry_(&Entries()[name]) { entry_->name = std::move(name); }

const std::string& Sound::Name() const {
    static const std::string none;
    return entry_ ? entry_->name : none;
}

const SoundFile& Sound::File() const {
    static const SoundFile none;
    if (!entry_) return none;
    if (!entry_->file) {
        entry_->file = ReadWaveHeader(AssetFolder() / (entry_->name + ".wav"));
        if (!entry_->file) {
            LogError("{}.wav is missing or malformed", entry_->name);
            entry_->file = none;
        }
    }
    return *entry_->file;
}

std::vector<Sound> Sound::Named() {
    std::vector<Sound> sounds;
    // Each name already has its entry, so making a Sound adds nothing to the map during the loop.
    for (const auto& [name, entry] : Entries()) sounds.emplace_back(name);
    return sounds;
}

}  // namespace zomilo
