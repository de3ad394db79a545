#pragma once
// How each format's files begin: the tests the codec table recognises content with. Each
// looks only at the bytes given and answers false when they are too few.
#include <cstdint>
#include <span>

namespace tessera::codecs {

using Head = std::span<const std::uint8_t>;

bool LooksLikeBmp(Head head);
bool LooksLikeGif(Head head);
bool LooksLikeJpeg(Head head);
bool LooksLikePng(Head head);
bool LooksLikeTiff(Head head);
bool LooksLikeWebP(Head head);
bool LooksLikeIcon(Head head);
bool LooksLikeHeif(Head head);
bool LooksLikeAvif(Head head);
bool LooksLikeJpegXl(Head head);
bool LooksLikeJpegXr(Head head);

}  // namespace tessera::codecs
