/*
 * Blends, masks and samples rows of 32-bit pixels, alpha in the top byte and colours already
 * multiplied by it, with integer arithmetic on several pixels at once. Each function at the end
 * passes its arguments through InWidestGroups, which picks groups of eight or four, to the
 * function of the same name in Rows. There ForEachGroup cuts the row into groups, and each group
 * is loaded, worked on and stored. Nothing is kept between calls. A pointer passed beside a span
 * must lead to at least as many pixels as the span has.
 */
#include "platform/pixel_rows.h"

#include <cstring>
#include <utility>

// Wide vectors never cross the border of this file, so the way that they are passed matters to nobody.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace zomilo {
namespace {

// Image coordinates are stepped in 16.16 fixed point.
constexpr float kFixedOne = 65536;

// The compiler's portable vectors.
template <class Element, size_t kBytes>
struct VectorOf {
    using Type [[gnu::vector_size(kBytes)]] = Element;
};

// The work on rows, for that many pixels at once.
template <size_t kGroup>
struct Rows {
    // Every vector made here fills the same number of bytes, 16 for four pixels and 32 for eight,
    // so a cast from one kind to another only views the same bits differently.
    template <class Element>
    using Vector = typename VectorOf<Element, kGroup * sizeof(uint32_t)>::Type;
    using Pixels = Vector<uint32_t>;
    using Coordinates = Vector<int32_t>;
    // Two channels of each, in 16 bits of their own.
    using Lanes = Vector<uint16_t>;
    using SignedLanes = Vector<int16_t>;
    using Pairs = Vector<uint64_t>;

    static Pixels Make(auto pixelAt) {
        return [&]<size_t... kPlaces>(std::index_sequence<kPlaces...>) { return Pixels{pixelAt(kPlaces)...}; }
        (std::make_index_sequence<kGroup>{});
    }

    struct Channels {
        Lanes blueRed;
        Lanes greenAlpha;
    };

    // The spare upper byte of each lane is room for a product: the largest, 255 * 256 = 65280,
    // still fits in 16 bits.
    static Channels Split(Pixels pixels) { return {Lanes(pixels) & 0xff, Lanes(pixels) >> 8}; }
    static Pixels Join(Channels channels) { return Pixels(channels.blueRed | channels.greenAlpha << 8); }
    static bool NoneSet(Pixels bits) {
        uint64_t any = 0;
        for (size_t pair = 0; pair < kGroup / 2; ++pair) any |= Pairs(bits)[pair];
        return any == 0;
    }

    // Weights run from 0 to 256.
    static Lanes Weight(Lanes bytes) { return bytes + (bytes >> 7); }
    static Lanes InBothLanes(Pixels bytes) { return Lanes(bytes | bytes << 16); }
    // An alpha of 255 becomes the weight 256, so that the shift by 8 after multiplying gives an
    // opaque pixel back unchanged; 128 becomes 129, and 0 stays 0.
    static Lanes Opacity(Pixels pixels) { return Weight(InBothLanes(pixels >> 24)); }

    static Channels Scale(Channels channels, Channels weights) {
        return {channels.blueRed * weights.blueRed >> 8, channels.greenAlpha * weights.greenAlpha >> 8};
    }

    static Channels Mix(Channels a, Channels b, Lanes weight) {
        const auto mix = [weight](Lanes from, Lanes to) { return (from * (256 - weight) + to * weight) >> 8; };
        return {mix(a.blueRed, b.blueRed), mix(a.greenAlpha, b.greenAlpha)};
    }

    // The upper pixel's colours already hold their share of alpha, so only the lower one is
    // scaled. With alpha 128 the clarity is 256 - 129 = 127, and a lower channel of 200 keeps 200
    // * 127 >> 8 = 99. A sum is at most 510, which a signed lane holds, and is cut to 255.
    static Pixels Over(Pixels below, Pixels pixels) {
        const auto add = [](Lanes a, Lanes b) {
            const auto sum = SignedLanes(a + b);
            const SignedLanes full = SignedLanes{} + 255;
            return Lanes(sum < full ? sum : full);
        };
        const Lanes clarity = 256 - Opacity(pixels);
        const Channels kept = Scale(Split(below), {clarity, clarity});
        const Channels laid = Split(pixels);
        return Join({add(kept.blueRed, laid.blueRed), add(kept.greenAlpha, laid.greenAlpha)});
    }

    // Places past count stay zero, so nothing is read beyond the end of a row. Copying bytes also
    // spares the rows from having to be aligned to a vector.
    static Pixels Load(const uint32_t* from, size_t count) {
        Pixels pixels{};
        std::memcpy(&pixels, from, count * sizeof(uint32_t));
        return pixels;
    }

    static void Store(uint32_t* to, Pixels pixels, size_t count) { std::memcpy(to, &pixels, count * sizeof(uint32_t)); }

    // Calls work(first, count) for each group of a row. Only the last can be short, and the compiler knows it.
    static void ForEachGroup(size_t length, auto work) {
        size_t first = 0;
        for (; first + kGroup <= length; first += kGroup) work(first, kGroup);
        if (first < length) work(first, length - first);
    }

    static void BlendRow(std::span<uint32_t> below, const uint32_t* pixels, Color tint) {
        const Channels bytes = Split(Pixels{} + PixelOf(tint));
        const Channels weights{Weight(bytes.blueRed), Weight(bytes.greenAlpha)};
        // White would turn every weight into 256 and change nothing, so the scaling is left out.
        const bool tinted = tint != kWhite;
        ForEachGroup(below.size(), [=](size_t first, size_t count) {
            Pixels group = Load(pixels + first, count);
            // The test is for whole pixels of zero, not for zero alpha: a pixel with colour but no
            // alpha still adds its light.
            if (NoneSet(group)) return;
            if (tinted) group = Join(Scale(Split(group), weights));
            // When every alpha is 255 the row below need not be read. A short group has zeros in
            // its unused places, so it always goes through Over, with the same result.
            if (!NoneSet(~group >> 24)) group = Over(Load(&below[first], count), group);
            Store(&below[first], group, count);
        });
    }

    static void BlendRow(std::span<uint32_t> below, uint32_t pixel) {
        const Pixels group = Pixels{} + pixel;
        const bool opaque = pixel >= 0xff000000;
        ForEachGroup(below.size(), [=](size_t first, size_t count) {
            Store(&below[first], opaque ? group : Over(Load(&below[first], count), group), count);
        });
    }

    // All four channels are scaled, since the colours must stay multiplied by the alpha that is
    // left.
    static void MaskRow(std::span<uint32_t> pixels, const uint32_t* cover) {
        ForEachGroup(pixels.size(), [=](size_t first, size_t count) {
            const Lanes opacity = Opacity(Load(cover + first, count));
            Store(&pixels[first], Join(Scale(Split(Load(&pixels[first], count)), {opacity, opacity})), count);
        });
    }

    static void FilterRow(std::span<uint32_t> row, const Image& image, Vec2 start, Vec2 step) {
        // A quad that is far thinner than a pixel would step beyond what the fixed point holds.
        const glm::ivec2 stride(glm::clamp(step, -image.Size(), image.Size()) * kFixedOne);
        // In fixed point a start of 2.25 is 147456 and a step of 0.5 is 32768, so a group of four
        // begins at 2.25, 2.75, 3.25 and 3.75. The image must have at least one pixel, or the
        // limits below would be negative.
        const glm::ivec2 origin(glm::clamp(start, Vec2{-1}, image.Size()) * kFixedOne);
        const glm::ivec2 limit((image.Size() - 1.0f) * kFixedOne);
        const Pixels places = Make([](size_t place) { return uint32_t(place); });
        Pixels x = uint32_t(origin.x) + places * uint32_t(stride.x);
        Pixels y = uint32_t(origin.y) + places * uint32_t(stride.y);
        // Reads the coordinates as signed, so that places left of or above the image go to 0 and
        // those beyond it to the last pixel. This keeps every gather inside the image, even for
        // the unused places of a short group.
        const auto within = [](Pixels coordinates, int most) {
            const Coordinates above = Coordinates(coordinates) > 0 ? Coordinates(coordinates) : 0;
            return Pixels(above < most ? above : most);
        };

        const uint32_t* const pixels = image.pixels.data();
        const auto width = uint32_t(image.width);
        const auto gather = [pixels](Pixels at) { return Make([&](size_t place) { return pixels[at[place]]; }); };
        ForEachGroup(row.size(), [&](size_t first, size_t count) {
            const Pixels u = within(x, limit.x);
            const Pixels v = within(y, limit.y);
            // Stepped before the early return below, so that a group which needs no mixing still
            // moves the next one on.
            x += uint32_t(stride.x) * uint32_t(kGroup);
            y += uint32_t(stride.y) * uint32_t(kGroup);
            // The last column and row have no neighbour, and stand in for it.
            const Pixels right = Pixels(Coordinates(u) < limit.x) & 1;
            const Pixels top = (v >> 16) * width + (u >> 16);
            const Pixels bottom = top + (Pixels(Coordinates(v) < limit.y) & width);
            const Pixels a = gather(top), b = gather(top + right), c = gather(bottom), d = gather(bottom + right);
            // The art is flat: nearly everywhere the four are alike.
            if (NoneSet((a ^ b) | (c ^ d) | (a ^ c))) return Store(&row[first], a, count);
            // The upper 8 bits of the fraction are the weight of the further neighbour: 147456 >>
            // 8 & 0xff is 64, so the mix is a quarter of the right pixel and three quarters of the
            // left.
            const Lanes across = InBothLanes(u >> 8 & 0xff);
            const Lanes down = InBothLanes(v >> 8 & 0xff);
            Store(&row[first], Join(Mix(Mix(Split(a), Split(b), across), Mix(Split(c), Split(d), across), down)),
                  count);
        });
    }
};

[[gnu::flatten]] void InFours(auto work) { work(Rows<4>{}); }

#ifdef __x86_64__
// Flattening draws the whole row loop into this function, so that it is compiled for AVX2 along
// with it.
[[gnu::flatten, gnu::target("avx2")]] void InEights(auto work) { work(Rows<8>{}); }

// The processor is asked first, because one without AVX2 cannot run InEights at all.
void InWidestGroups(auto work) { __builtin_cpu_supports("avx2") ? InEights(work) : InFours(work); }
#else
void InWidestGroups(auto work) { InFours(work); }
#endif

}  // namespace

// Alpha is widened before the shift, as 128 or more would reach the sign bit of an int. The bytes
// are packed as given: colours are not multiplied by alpha here.
uint32_t PixelOf(Color color) { return uint32_t{color.a} << 24 | color.r << 16 | color.g << 8 | color.b; }

void BlendRow(std::span<uint32_t> below, const uint32_t* pixels, Color tint) {
    InWidestGroups([&](auto rows) { rows.BlendRow(below, pixels, tint); });
}

void BlendRow(std::span<uint32_t> below, uint32_t pixel) {
    InWidestGroups([&](auto rows) { rows.BlendRow(below, pixel); });
}

void MaskRow(std::span<uint32_t> pixels, const uint32_t* cover) {
    InWidestGroups([&](auto rows) { rows.MaskRow(pixels, cover); });
}

void FilterRow(std::span<uint32_t> row, const Image& image, Vec2 start, Vec2 step) {
    InWidestGroups([&](auto rows) { rows.FilterRow(row, image, start, step); });
}

}  // namespace zomilo
