#pragma once
// The image formats the system's imaging codecs decode on this computer, asked of the
// system: each decoder's name (without " Decoder") and file extensions.
#include <vector>

#include "core/codecs/format_list.h"

namespace tessera::win {

std::vector<codecs::FormatEntry> SystemDecoderFormats();

}  // namespace tessera::win
