/*
 * Builds the file dialogs' filter lists from format entries, each turned into a name, a caption
 * and a pattern string. The open list starts with the combined all-images entry and the save list
 * ends with it, and both end with the all-files entry.
 */
#include "core/codecs/format_filters.h"

#include "core/codecs/codec_table.h"
#include "core/text/translation.h"

namespace tessera::codecs {
namespace {

FilterEntry EntryOf(const FormatEntry& format) {
    return {format.name, FilterCaption(format.name, format.extensions),
            FilterPatterns(format.extensions)};
}

FilterEntry AllImagesEntry(const std::vector<FormatEntry>& formats) {
    // The combined entry lists each extension once across all formats, in first-seen order,
    // through AllExtensions.
    return EntryOf({Tr(kAllImagesName), AllExtensions(formats)});
}

FilterEntry AllFilesEntry() {
    return {Tr(kAllFilesName), Tr(L"すべて(*.*)"), L"*.*"};
}

}  // namespace

std::vector<FilterEntry> OpenFilterEntries(const std::vector<FormatEntry>& formats) {
    std::vector<FilterEntry> entries{AllImagesEntry(formats)};
    for (const FormatEntry& format : formats) entries.push_back(EntryOf(format));
    entries.push_back(AllFilesEntry());
    return entries;
}

std::vector<FilterEntry> SaveFilterEntries(const std::vector<FormatEntry>& formats) {
    std::vector<FilterEntry> entries;
    for (const FormatEntry& format : formats) entries.push_back(EntryOf(format));
    entries.push_back(AllImagesEntry(formats));
    entries.push_back(AllFilesEntry());
    return entries;
}

std::wstring FilterText(const std::vector<FilterEntry>& entries) {
    std::wstring text;
    for (const FilterEntry& entry : entries) {
        if (!text.empty()) text += L'|';
        text += entry.caption + L'|' + entry.patterns;
    }
    return text;
}

int FilterIndexOfName(const std::vector<FilterEntry>& entries, std::wstring_view name) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Counting from 1 leaves 0 free to mean no match; the second entry, for example, yields 2.
        if (entries[i].name == name) return static_cast<int>(i) + 1;
    }
    return 0;
}

}  // namespace tessera::codecs
