/*
 * Lists the formats the installed imaging decoders read. SystemDecoderFormats enumerates the
 * decoder components of a WicSession's factory and asks each for its codec info. FormatOf turns
 * that info into a FormatEntry: the friendly name without a trailing " Decoder", and the split,
 * lower-cased extension list. A decoder whose list yields no extension is left out.
 */
#include "win/imaging/system_formats.h"

#include <string_view>

#include "core/codecs/image_format.h"
#include "win/imaging/wic_factory.h"

namespace tessera::win {
namespace {

// The codec info's strings are asked for twice: their length, then the text.
template <typename Getter>
std::wstring ReadString(Getter get) {
    UINT length = 0;
    if (FAILED(get(0u, nullptr, &length)) || length == 0) return {};
    std::wstring text(length, L'\0');
    if (FAILED(get(length, text.data(), &length))) return {};
    // The reported length counts the terminating null, so the text is cut at the first null.
    text.resize(wcsnlen(text.c_str(), text.size()));
    return text;
}

// ".tiff,.tif" as lower-case extensions, each with its dot.
std::vector<std::wstring> SplitExtensions(std::wstring_view list) {
    std::vector<std::wstring> extensions;
    while (!list.empty()) {
        const std::size_t comma = list.find(L',');
        std::wstring piece(list.substr(0, comma));
        list = comma == std::wstring_view::npos ? std::wstring_view{} : list.substr(comma + 1);
        const std::wstring extension = codecs::LowerExtension(piece);
        // Results of one character or fewer are dropped.
        if (extension.size() > 1) extensions.push_back(extension);
    }
    return extensions;
}

std::wstring WithoutDecoderWord(std::wstring name) {
    constexpr std::wstring_view kWord = L" Decoder";
    // "TIFF Decoder" becomes "TIFF"; a name that is only " Decoder" is kept whole, so none becomes
    // empty.
    if (name.size() > kWord.size() && name.ends_with(kWord))
        name.resize(name.size() - kWord.size());
    return name;
}

codecs::FormatEntry FormatOf(IWICBitmapCodecInfo* info) {
    codecs::FormatEntry format;
    format.name = WithoutDecoderWord(ReadString([info](UINT size, WCHAR* text, UINT* length) {
        return info->GetFriendlyName(size, text, length);
    }));
    format.extensions = SplitExtensions(ReadString([info](UINT size, WCHAR* text, UINT* length) {
        return info->GetFileExtensions(size, text, length);
    }));
    return format;
}

}  // namespace

std::vector<codecs::FormatEntry> SystemDecoderFormats() {
    std::vector<codecs::FormatEntry> formats;
    const WicSession wic;
    if (!wic.Factory()) return formats;
    IEnumUnknown* rawList = nullptr;
    if (FAILED(wic.Factory()->CreateComponentEnumerator(WICDecoder, WICComponentEnumerateDefault,
                                                        &rawList)))
        return formats;
    const UniqueCom<IEnumUnknown> list(rawList);
    IUnknown* next = nullptr;
    ULONG fetched = 0;
    // The enumerator stops answering S_OK once no component is left, and each fetched one is owned
    // at once so it is released even when skipped.
    while (list.get()->Next(1, &next, &fetched) == S_OK && fetched == 1) {
        const UniqueCom<IUnknown> component(next);
        const auto info =
            QueryComInterface<IWICBitmapCodecInfo>(component.get(), IID_IWICBitmapCodecInfo);
        if (!info) continue;
        codecs::FormatEntry format = FormatOf(info.get());
        if (!format.extensions.empty()) formats.push_back(std::move(format));
    }
    return formats;
}

}  // namespace tessera::win
