/*
 * Builds the readable and writable format lists once per process and keeps them in function-local
 * statics, which C++ initialises only once even when several threads ask. The extension list and
 * both name checks are derived from these cached lists.
 */
#include "win/imaging/image_formats.h"

#include "win/imaging/system_formats.h"

namespace tessera::win {

// Asked of the system the first time, from whichever thread asks first.
const std::vector<codecs::FormatEntry>& ReadableImageFormats() {
    static const std::vector<codecs::FormatEntry> formats =
        codecs::ReadableFormats(SystemDecoderFormats());
    return formats;
}

const std::vector<codecs::FormatEntry>& WritableImageFormats() {
    static const std::vector<codecs::FormatEntry> formats = codecs::WritableFormats();
    return formats;
}

// This is built from ReadableImageFormats, so the system is asked only once for both.
const std::vector<std::wstring>& ReadableImageExtensions() {
    static const std::vector<std::wstring> extensions =
        codecs::AllExtensions(ReadableImageFormats());
    return extensions;
}

bool IsReadableImageName(std::wstring_view path) {
    return codecs::HasExtensionOf(ReadableImageFormats(), path);
}

bool IsWritableImageName(std::wstring_view path) {
    return codecs::HasExtensionOf(WritableImageFormats(), path);
}

}  // namespace tessera::win
