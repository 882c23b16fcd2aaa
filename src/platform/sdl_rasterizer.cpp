/*
 * Turns SVG text and lines of lettering into images whose colours are multiplied by their alpha,
 * and saves images as PNG. Both kinds of drawing arrive as SDL surfaces and leave through ToImage,
 * where a surface that could not be made becomes a 1 by 1 image. The font is opened once and
 * shared by the text calls, which change its size and outline.
 */
#include "platform/sdl_rasterizer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/art/asset_folder.h"
#include "engine/log.h"

namespace zomilo {
namespace {

constexpr const char* kFontFile = "font.ttf";

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

// Multiplies each channel by factor / 255, rounded to the nearest: 200 by 128 gives (25600 + 127)
// / 255 = 100.
uint32_t Scaled(uint32_t pixel, uint32_t factor) {
    const auto channel = [&](int shift) { return ((pixel >> shift & 0xff) * factor + 127) / 255 << shift; };
    return channel(24) | channel(16) | channel(8) | channel(0);
}

Image ToImage(const Surface& surface) {
    if (!surface) return {1, 1};
    Image image(surface->w, surface->h);
    SDL_ConvertPixels(image.width, image.height, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), image.width * 4);
    for (uint32_t& pixel : image.pixels) {
        const uint32_t alpha = pixel >> 24;
        // Alpha is set to 255 first, so that scaling brings it back to its own value while the
        // colours shrink; otherwise it would be multiplied by itself.
        if (alpha < 255) pixel = alpha == 0 ? 0 : Scaled(pixel | 0xff000000, alpha);
    }
    return image;
}

Image RasterizeSvg(const std::string& svg) {
    // The stream reads straight from the string, which must stay alive until it is closed.
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    const Surface surface = Own(IMG_LoadSVG_RW(stream));
    SDL_RWclose(stream);
    return ToImage(surface);
}

}  // namespace

SdlRasterizer::SdlRasterizer() {
    TTF_Init();
    font_ = TTF_OpenFont((AssetFolder() / kFontFile).c_str(), 16);
    if (!font_) LogError("{}: {}", kFontFile, TTF_GetError());
}

// The font has to be closed while SDL_ttf is still running.
SdlRasterizer::~SdlRasterizer() {
    if (font_) TTF_CloseFont(font_);
    TTF_Quit();
}

Image SdlRasterizer::Rasterize(const Drawing& drawing) const {
    Image image = RasterizeSvg(drawing.svg);
    if (drawing.clip.empty()) return image;
    const Image clip = RasterizeSvg(drawing.clip);
    // Pixels are paired by index, so the clip lines up only if both images have the same width.
    for (size_t i = 0; i < std::min(image.pixels.size(), clip.pixels.size()); ++i) {
        image.pixels[i] = Scaled(image.pixels[i], clip.pixels[i] >> 24);
    }
    return image;
}

Image SdlRasterizer::RasterizeText(const std::string& line, int pixelHeight, int outline) {
    if (!font_) return {1, 1};
    const auto render = [&](Color color, int width) {
        // The outline width stays set in the font, so each rendering sets its own.
        TTF_SetFontOutline(font_, width);
        return Own(TTF_RenderUTF8_Blended(font_, line.c_str(), {color.r, color.g, color.b, color.a}));
    };
    TTF_SetFontSize(font_, pixelHeight);
    const Surface letters = render(kWhite, 0);
    if (outline == 0 || !letters) return ToImage(letters);
    const Surface outlined = render(kInk, outline);
    // The outlined text is larger by the outline on each side, so the letters are moved in by that
    // much.
    SDL_Rect inset{outline, outline, 0, 0};
    SDL_BlitSurface(letters.get(), nullptr, outlined.get(), &inset);
    return ToImage(outlined);
}

bool SavePng(const Image& image, const std::filesystem::path& file) {
    // The surface borrows the image's pixels without copying them, and its format ignores the
    // alpha byte.
    const Surface surface =
        Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image.pixels.data()), image.width, image.height,
                                               32, image.width * 4, SDL_PIXELFORMAT_RGB888));
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace zomilo
