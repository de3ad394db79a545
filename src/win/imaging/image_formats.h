#pragma once
// The formats this computer reads and writes: the codec table's, with those of the
// system's imaging codecs asked once per process. Scans, drops, dialogs and the command
// line read these.
#include <string>
#include <string_view>
#include <vector>

#include "core/codecs/format_list.h"

namespace tessera::win {

const std::vector<codecs::FormatEntry>& ReadableImageFormats();
const std::vector<codecs::FormatEntry>& WritableImageFormats();
// Every readable extension once, lower-case with the dot.
const std::vector<std::wstring>& ReadableImageExtensions();
// Whether the name's extension (any case) is one of a readable format.
bool IsReadableImageName(std::wstring_view path);
bool IsWritableImageName(std::wstring_view path);

}  // namespace tessera::win
