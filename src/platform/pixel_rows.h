#pragma once

#include <span>

#include "engine/draw/canvas.h"

// The inner loops of drawing in software. Pixels are those of an Image.
namespace zomilo {

uint32_t PixelOf(Color color);

// Lays pixels over as many others. Added light can overflow a channel, which then stays full.
void BlendRow(std::span<uint32_t> below, const uint32_t* pixels, Color tint);
void BlendRow(std::span<uint32_t> below, uint32_t pixel);

// Keeps as much of each pixel as its cover is opaque.
void MaskRow(std::span<uint32_t> pixels, const uint32_t* cover);

// Reads an image along a line, each pixel mixed from the four around its place. Whole numbers are pixels' centres.
void FilterRow(std::span<uint32_t> row, const Image& image, Vec2 start, Vec2 step);

}  // namespace zomilo
