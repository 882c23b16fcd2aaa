/*
 * Draws a frame's quads through an SDL renderer, as two triangles each, in colours with the alpha
 * multiplied in. BeginFrame draws straight to the window when it has the frame's size, and
 * otherwise to a texture that EndFrame stretches over it. Between BeginMasked and EndMasked the
 * quads land in a layer, which is cut by the mask and then laid over the frame. There is one
 * layer, so masked groups cannot nest.
 */
#include "platform/gpu_canvas.h"

#include <SDL.h>

namespace zomilo {
namespace {

SDL_BlendMode Blending(SDL_BlendFactor source, SDL_BlendFactor target) {
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target, SDL_BLENDOPERATION_ADD);
}

// For colours with the alpha multiplied in.
SDL_BlendMode Over() { return Blending(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA); }
// Keeps of the target as much as the source is opaque.
SDL_BlendMode Masking() { return Blending(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA); }

std::shared_ptr<SDL_Texture> MakeTexture(SDL_Renderer* renderer, SDL_TextureAccess access, glm::ivec2 size) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, access, size.x, size.y);
    SDL_SetTextureBlendMode(texture, Over());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return {texture, SDL_DestroyTexture};
}

Affine ToSource(const Quad& quad) { return Affine::From(quad.source.min, 0, quad.source.Size()); }

}  // namespace

// Not every renderer takes custom blend modes, so both are tried by setting them.
bool GpuCanvas::Suits(SDL_Renderer* renderer) {
    return SDL_RenderTargetSupported(renderer) && SDL_SetRenderDrawBlendMode(renderer, Masking()) == 0 &&
           SDL_SetRenderDrawBlendMode(renderer, Over()) == 0;
}

void GpuCanvas::BeginFrame(int width, int height, Color background) {
    // Both textures have the frame's size, so a new size drops them.
    if (size_ != glm::ivec2{width, height}) layer_ = frame_ = nullptr;
    size_ = {width, height};
    glm::ivec2 window{};
    SDL_GetRendererOutputSize(renderer_, &window.x, &window.y);
    if (window == size_) {
        // Without a frame texture, the null target below is the window itself.
        frame_.reset();
    } else if (!frame_) {
        frame_ = MakeTexture(renderer_, SDL_TEXTUREACCESS_TARGET, size_);
        SDL_SetTextureBlendMode(frame_.get(), SDL_BLENDMODE_NONE);
    }
    SDL_SetRenderTarget(renderer_, frame_.get());
    // This mode serves quads without an image; textures carry their own.
    SDL_SetRenderDrawBlendMode(renderer_, Over());
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer_);
    SetClip({{0, 0}, size_});
}

void GpuCanvas::EndFrame() {
    if (!frame_) return;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, frame_.get(), nullptr, nullptr);
}

void GpuCanvas::SetClip(const Rect& pixels) {
    clip_ = pixels;
    // A pixel is inside when its centre is. An edge at 2.5 rounds to 2 both as a start and as an
    // end, so of two clips that meet there only the right one has pixel 2.
    const glm::ivec2 first(glm::ceil(pixels.min - 0.5f));
    const glm::ivec2 end(glm::ceil(pixels.max - 0.5f));
    const SDL_Rect clip{first.x, first.y, end.x - first.x, end.y - first.y};
    SDL_RenderSetClipRect(renderer_, &clip);
}

SDL_Texture* GpuCanvas::TextureOf(const Image& image) const {
    // The texture stays with the image, so pixels changed after the first use do not show while it
    // is kept.
    if (!image.uploaded) {
        const auto texture = MakeTexture(renderer_, SDL_TEXTUREACCESS_STATIC, {image.width, image.height});
        SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(), image.width * 4);
        image.uploaded = texture;
    }
    return static_cast<SDL_Texture*>(image.uploaded.get());
}

void GpuCanvas::DrawTriangles(SDL_Texture* texture, const Quad& quad, const Affine& toSource) const {
    constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    constexpr int kIndices[] = {0, 1, 2, 0, 2, 3};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 at = quad.placement.Point(kCorners[i]);
        // Rounding can put a corner just outside the image; the clamp brings it back.
        const Vec2 from = glm::clamp(toSource.Point(kCorners[i]), 0.0f, 1.0f);
        vertices[i] = {{at.x, at.y}, {quad.tint.r, quad.tint.g, quad.tint.b, quad.tint.a}, {from.x, from.y}};
    }
    SDL_RenderGeometry(renderer_, texture, vertices, 4, kIndices, 6);
}

void GpuCanvas::Draw(const Quad& quad) {
    DrawTriangles(quad.image ? TextureOf(*quad.image) : nullptr, quad, ToSource(quad));
}

void GpuCanvas::BeginMasked(const Quad&) {
    if (!layer_) layer_ = MakeTexture(renderer_, SDL_TEXTUREACCESS_TARGET, size_);
    SDL_SetRenderTarget(renderer_, layer_.get());
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
}

void GpuCanvas::EndMasked(const Quad& mask) {
    SDL_Texture* shape = TextureOf(*mask.image);
    // Multiplies the layer's colour and alpha by the mask's alpha: an opaque pixel under a mask of
    // 0.25 keeps 0.25 of both. The usual mode is put back because the image may also be drawn
    // plainly.
    SDL_SetTextureBlendMode(shape, Masking());
    DrawTriangles(shape, mask, ToSource(mask));
    SDL_SetTextureBlendMode(shape, Over());

    const Rect box = mask.placement.Bounds({{0, 0}, {1, 1}}).Intersection({{0, 0}, size_});
    // This has to happen while the layer is still the target.
    ClearAround(mask);
    SDL_SetRenderTarget(renderer_, frame_.get());
    // SDL does not carry the clip from one target to another, so it is set again for the frame.
    SetClip(clip_);
    const Affine placement = Affine::From(box.min, 0, box.Size());
    // The layer is sampled where it is drawn: a box from 100 to 300 on a frame 400 wide reads 0.25
    // to 0.75 of it.
    if (!box.Empty())
        DrawTriangles(layer_.get(), {.placement = placement}, Affine::From({}, 0, 1.0f / Vec2(size_)) * placement);
}

// A turned mask does not cover the corners of its box.
void GpuCanvas::ClearAround(const Quad& mask) const {
    constexpr float kFar = 64;
    // Left, right, above and below, in units of the mask, so they turn with it; for a mask 10
    // pixels wide each side reaches 640 pixels out.
    constexpr Rect kAround[] = {
        {{-kFar, -kFar}, {0, kFar}}, {{1, -kFar}, {kFar, kFar}}, {{0, -kFar}, {1, 0}}, {{0, 1}, {1, kFar}}};
    // Blended as usual, a transparent quad would change nothing; without blending it overwrites
    // the layer with zeros.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    for (const Rect& side : kAround) {
        DrawTriangles(nullptr,
                      {.placement = mask.placement * Affine::From(side.min, 0, side.Size()), .tint = {0, 0, 0, 0}}, {});
    }
    SDL_SetRenderDrawBlendMode(renderer_, Over());
}

}  // namespace zomilo
