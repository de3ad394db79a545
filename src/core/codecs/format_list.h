#pragma once
// The formats offered to the user: what the dialogs list, the command line names and the
// selection page gathers. Which formats can be read depends on the system's codecs, so
// the list is made from the codec table and the formats the system reports.
#include <string>
#include <string_view>
#include <vector>

namespace tessera::codecs {

struct FormatEntry {
    std::wstring name;
    std::vector<std::wstring> extensions;  // lower-case, with the dot
};

// The table's formats that are read without the system's codecs or that one of
// `systemFormats` reads (an extension in common), in the table's order; then the system's
// other formats with the extensions not listed yet.
std::vector<FormatEntry> ReadableFormats(const std::vector<FormatEntry>& systemFormats);
// The formats that have an encoder, in the table's order.
std::vector<FormatEntry> WritableFormats();

// Every extension of the entries once, in their order.
std::vector<std::wstring> AllExtensions(const std::vector<FormatEntry>& formats);
// Whether the path's extension (any case) is one of the entries'.
bool HasExtensionOf(const std::vector<FormatEntry>& formats, std::wstring_view path);
// "BMP、GIF、JPEG": the names, for messages.
std::wstring JoinNames(const std::vector<FormatEntry>& formats, std::wstring_view separator);

}  // namespace tessera::codecs
