#include "platform/mixer.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace zomilo {
namespace {

// A change of loudness is spread over this many samples, so that it does not click.
constexpr float kRampSamples = 160;
// Above this the sum of the voices is bent towards full scale, where it would be cut off.
constexpr float kKnee = 0.8f;

float SoftClip(float sample) {
    const float beyond = std::abs(sample) - kKnee;
    return beyond <= 0 ? sample : std::copysign(kKnee + (1 - kKnee) * std::tanh(beyond / (1 - kKnee)), sample);
}

// A sound's samples, mapped for as long as it plays. The system reads them ahead, so starting one takes no time.
class MappedSound {
  public:
    explicit MappedSound(const SoundFile& file)
        : file_(file), size_(file.dataOffset + sizeof(int16_t) * size_t(file.samples * file.channels)) {
        const int descriptor = open(file.path.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) return;
        bytes_ = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, descriptor, 0);
        close(descriptor);
        if (bytes_ != MAP_FAILED) madvise(bytes_, size_, MADV_WILLNEED);
    }
    MappedSound(const MappedSound&) = delete;
    ~MappedSound() {
        if (bytes_ != MAP_FAILED) munmap(bytes_, size_);
    }

    int Length() const { return bytes_ != MAP_FAILED ? file_.samples : 0; }
    int Frequency() const { return file_.frequency; }
    // Left and right, -1..1.
    Vec2 At(int sample) const {
        const int16_t* frame = static_cast<const int16_t*>(bytes_) + file_.dataOffset / 2 + sample * file_.channels;
        return Vec2{frame[0], frame[file_.channels - 1]} / 32768.0f;
    }

  private:
    const SoundFile& file_;
    size_t size_;
    void* bytes_ = MAP_FAILED;
};

}  // namespace

struct Mixer::Channel {
    explicit Channel(const Voice& start) : voice(start), sound(start.sound.File()), position(start.from) {
        // A sound that starts at its beginning keeps its attack.
        if (start.from == 0) gain = Gain();
    }

    bool Sounding() const { return voice.state == Voice::State::playing || voice.state == Voice::State::ended; }
    bool Spent() const {
        return voice.state == Voice::State::stopped && (gain == Vec2{} || position >= sound.Length());
    }

    Vec2 Gain() const {
        return Sounding() ? glm::min(Vec2{1 - voice.pan, 1 + voice.pan}, 1.0f) * voice.volume : Vec2{};
    }

    void AddTo(std::span<float> out) {
        const int length = sound.Length();
        const double step = double{voice.pitch} * sound.Frequency() / kFrequency;
        const Vec2 wanted = Gain();
        for (size_t i = 0; i + 1 < out.size() && position < length; i += 2) {
            if (gain != wanted) gain = MoveTowards(gain, wanted, 1 / kRampSamples);
            if (!Sounding() && gain == Vec2{}) return;
            const int at = int(position);
            const int next = at + 1 < length ? at + 1 : (voice.loop ? 0 : at);
            const Vec2 sample = Lerp(sound.At(at), sound.At(next), float(position - at)) * gain;
            out[i] += sample.x;
            out[i + 1] += sample.y;
            position += step;
            if (voice.loop && position >= length) position = std::fmod(position, length);
        }
    }

    Voice voice;
    MappedSound sound;
    double position;
    Vec2 gain{};
};

Mixer::Mixer() = default;

Mixer::~Mixer() = default;

void Mixer::Update(std::span<const Voice> voices) {
    const auto same = [](const Voice& a, const Voice& b) { return a.source == b.source && a.cue == b.cue; };

    // Files are opened before the lock is taken and closed after it is given back.
    std::vector<std::unique_ptr<Channel>> fresh;
    std::vector<std::unique_ptr<Channel>> spent;
    for (const Voice& voice : voices) {
        const auto plays = [&](const auto& channel) { return same(channel->voice, voice); };
        if (voice.state == Voice::State::playing && std::ranges::none_of(channels_, plays)) {
            fresh.push_back(std::make_unique<Channel>(voice));
        }
    }

    const std::lock_guard lock(mutex_);
    for (auto& channel : channels_) {
        const auto voice = std::ranges::find_if(voices, [&](const Voice& any) { return same(any, channel->voice); });
        if (voice != voices.end()) {
            channel->voice = *voice;
        } else {
            // Its source has gone on to another sound: it fades out beside that one.
            channel->voice.state = Voice::State::stopped;
        }
        if (channel->Spent()) spent.push_back(std::move(channel));
    }
    std::erase(channels_, nullptr);
    std::ranges::move(fresh, std::back_inserter(channels_));
}

void Mixer::Mix(std::span<float> out) {
    std::ranges::fill(out, 0.0f);
    const std::lock_guard lock(mutex_);
    for (const auto& channel : channels_) channel->AddTo(out);
    for (float& sample : out) sample = SoftClip(sample);
}

}  // namespace zomilo
