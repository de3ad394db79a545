/*
 * Makes the format lists offered to the user from the codec table. Readable formats merge the
 * table with the formats the system reports, and writable ones are the table entries that have an
 * encoder. Extensions are compared as exact strings, so both sides must be lower-case with the
 * dot.
 */
#include "core/codecs/format_list.h"

#include <algorithm>

#include "core/codecs/codec_table.h"

namespace tessera::codecs {
namespace {

bool Contains(const std::vector<std::wstring>& list, std::wstring_view item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

bool SharesExtension(const Codec& codec, const FormatEntry& format) {
    // True when any of the codec's extensions appears among the entry's; a system entry listing
    // only ".jpg" matches a codec listing ".jpeg" and ".jpg".
    return std::any_of(codec.extensions.begin(), codec.extensions.end(),
                       [&](std::wstring_view e) { return Contains(format.extensions, e); });
}

// Icons are drawn by the system's icon support, which every system has.
bool ReadWithoutCodecs(const Codec& codec) {
    // A codec with its own decoder, or the icon format, is listed even when the system reports
    // nothing for it.
    return codec.decode || codec.format == ImageFormat::Icon;
}

}  // namespace

std::vector<FormatEntry> ReadableFormats(const std::vector<FormatEntry>& systemFormats) {
    std::vector<FormatEntry> formats;
    for (const Codec& codec : Codecs()) {
        const bool bySystem =
            std::any_of(systemFormats.begin(), systemFormats.end(),
                        [&](const FormatEntry& format) { return SharesExtension(codec, format); });
        if (ReadWithoutCodecs(codec) || bySystem)
            formats.push_back({std::wstring(codec.name), ExtensionsOf(codec)});
    }
    // Extensions already taken by table entries. A system format keeps only extensions not seen
    // yet, and each kept one is added here so no two system formats list it. A system format left
    // with none is dropped.
    std::vector<std::wstring> listed = AllExtensions(formats);
    for (const FormatEntry& system : systemFormats) {
        FormatEntry other{system.name, {}};
        for (const std::wstring& extension : system.extensions) {
            if (Contains(listed, extension)) continue;
            other.extensions.push_back(extension);
            listed.push_back(extension);
        }
        if (!other.extensions.empty()) formats.push_back(std::move(other));
    }
    return formats;
}

std::vector<FormatEntry> WritableFormats() {
    std::vector<FormatEntry> formats;
    for (const Codec& codec : Codecs()) {
        // Table entries without an encoder are left out, whether or not they can be read.
        if (codec.encode) formats.push_back({std::wstring(codec.name), ExtensionsOf(codec)});
    }
    return formats;
}

std::vector<std::wstring> AllExtensions(const std::vector<FormatEntry>& formats) {
    std::vector<std::wstring> extensions;
    for (const FormatEntry& format : formats) {
        for (const std::wstring& extension : format.extensions) {
            // A linear search keeps first-seen order and drops repeats across entries, at up to n²
            // comparisons for n extensions.
            if (!Contains(extensions, extension)) extensions.push_back(extension);
        }
    }
    return extensions;
}

bool HasExtensionOf(const std::vector<FormatEntry>& formats, std::wstring_view path) {
    // LowerExtension lower-cases, so "A.PNG" matches ".png". A path with no dot in its last
    // component gives an empty extension and false.
    const std::wstring extension = LowerExtension(path);
    return !extension.empty() &&
           std::any_of(formats.begin(), formats.end(), [&](const FormatEntry& format) {
               return Contains(format.extensions, extension);
           });
}

std::wstring JoinNames(const std::vector<FormatEntry>& formats, std::wstring_view separator) {
    std::wstring names;
    for (const FormatEntry& format : formats) {
        // The separator goes only between names: an empty list gives an empty string, one entry
        // gives just its name.
        if (!names.empty()) names += separator;
        names += format.name;
    }
    return names;
}

}  // namespace tessera::codecs
