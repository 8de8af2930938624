#pragma once

#include <array>
#include <cstdint>
#include <vector>

// Draws the six die faces and the program icon exactly as they are committed
// in assets/, so that the committed files can always be drawn again.
namespace dorvuart
{

using Bytes = std::vector<std::uint8_t>;

constexpr int faceCount = 6;
constexpr int faceSize = 120; // pixels across and down

// The face `face` (1..6) as a 24-bit BMP file.
Bytes faceBmp(int face);

// The icon's images, in pixels across and down, in the order the ICO lists them.
constexpr std::array<int, 2> iconSizes{32, 16};

// The icon as an ICO file: a 32x32 and a 16x16 image, 8 bits a pixel.
Bytes iconIco();

// The icon's image `pixels` across (one of iconSizes) as an RGBA PNG file, the
// same pixels as in the ICO; empty for any other size.
Bytes iconPng(int pixels);

} // namespace dorvuart
