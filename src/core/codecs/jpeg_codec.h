#pragma once
// JPEG through the IJG libjpeg API: decoding to 24-bit rows at full size or at n/8 of it
// (the library's DCT scaling, much faster than decoding whole and reducing), turned upright
// by the file's EXIF orientation, and encoding 24-bit rows in colour, baseline (not
// progressive), at a quality of 1..100.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "core/codecs/decode_target.h"

namespace tessera::codecs {

bool DecodeJpeg(std::span<const std::uint8_t> file, const PixelAllocator& allocate,
                const DecodeLimits& limits = {});

// Given the full size from the header, the scale to decode at in eighths (1..8; others
// are clamped). The allocator then receives the reduced size.
// `rowsDone(n)`, when given, is told that the first n rows are decoded: once with 0 right
// after the allocation, then after each row, so that another thread may read them early.
// It answers whether to go on: false when the rows so far are all that is wanted, and the
// decode ends there with success (the rows below stay as allocated).
using JpegScalePicker = std::function<int(std::int32_t width, std::int32_t height)>;
using RowsDone = std::function<bool(std::int32_t rows)>;
bool DecodeJpegScaled(std::span<const std::uint8_t> file, const JpegScalePicker& pickEighths,
                      const PixelAllocator& allocate, const DecodeLimits& limits = {},
                      const RowsDone& rowsDone = {});

int ClampJpegQuality(int quality);  // 1..100

// Empty when the library refuses (an empty image, out of memory).
std::optional<std::vector<std::uint8_t>> EncodeJpeg(const Bgr24View& pixels, int quality);

}  // namespace tessera::codecs
