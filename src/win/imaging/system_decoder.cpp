/*
 * Decodes the first frame of a file through the Windows Imaging Component into a 24-bit picture.
 * DecodeWithSystem opens a decoder over the file's bytes, checks the frame's size against the
 * limits, converts the frame to 32-bit BGRA and hands DecodeUpright the frame's orientation with a
 * callback. The callback asks the allocator for a width-by-height target, and CopyComposed fills
 * it band by band, composing alpha onto the background. Every COM object is held by UniqueCom and
 * declared after the WicSession, so all of them are released before the session lets go of the
 * factory and COM.
 */
#include "win/imaging/system_decoder.h"

#include <propidl.h>

#include <algorithm>
#include <vector>

#include "core/codecs/orientation.h"
#include "core/codecs/pixel_rows.h"
#include "win/imaging/wic_factory.h"

namespace tessera::win {
namespace {

using codecs::DecodeStatus;

// Rows are copied out of the codec in bands: memory for a band, not for the picture.
constexpr std::int32_t kBandRows = 64;

// The photo metadata of the usual containers, then the policy name that newer codecs
// (HEIF) answer.
codecs::Orientation FrameOrientation(IWICBitmapFrameDecode* frame) {
    IWICMetadataQueryReader* raw = nullptr;
    // A frame without a metadata reader is read as the default orientation.
    if (FAILED(frame->GetMetadataQueryReader(&raw))) return {};
    const UniqueCom<IWICMetadataQueryReader> reader(raw);
    for (const wchar_t* query :
         {L"/app1/ifd/{ushort=274}", L"/ifd/{ushort=274}", L"System.Photo.Orientation"}) {
        PROPVARIANT value;
        PropVariantInit(&value);
        if (FAILED(reader.get()->GetMetadataByName(query, &value))) continue;
        // Any value type but an unsigned short becomes 0, and a query whose value gives no
        // orientation falls through to the next one.
        const int number = value.vt == VT_UI2 ? value.uiVal : 0;
        PropVariantClear(&value);
        if (const auto orientation = codecs::Orientation::FromExif(number)) return *orientation;
    }
    return {};
}

bool CopyComposed(IWICBitmapSource* bgra, const Bgr24View& out, Color background) {
    const UINT stride = static_cast<UINT>(out.width) * 4;
    // One buffer of 64 BGRA rows is reused for every band.
    std::vector<std::uint8_t> band(static_cast<std::size_t>(stride) * kBandRows);
    for (std::int32_t top = 0; top < out.height; top += kBandRows) {
        // The last band is shorter: a height of 150 is copied as 64, 64 and 22 rows.
        const std::int32_t rows = std::min(kBandRows, out.height - top);
        const WICRect rect{0, top, out.width, rows};
        // The first failed band ends the copy with false, and rows already composed stay in the
        // target.
        if (FAILED(bgra->CopyPixels(&rect, stride, stride * static_cast<UINT>(rows), band.data())))
            return false;
        for (std::int32_t y = 0; y < rows; ++y)
            codecs::ComposeBgraRow(band.data() + static_cast<std::size_t>(stride) * y,
                                   out.Row(top + y), out.width, background);
    }
    return true;
}

UniqueCom<IWICBitmapDecoder> OpenDecoder(IWICImagingFactory* factory,
                                         std::span<const std::uint8_t> file, HRESULT& result) {
    IWICStream* rawStream = nullptr;
    result = factory->CreateStream(&rawStream);
    if (FAILED(result)) return {};
    const UniqueCom<IWICStream> stream(rawStream);
    result = stream.get()->InitializeFromMemory(const_cast<BYTE*>(file.data()),
                                                static_cast<DWORD>(file.size()));
    if (FAILED(result)) return {};
    IWICBitmapDecoder* decoder = nullptr;
    result = factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                              &decoder);
    return UniqueCom<IWICBitmapDecoder>(SUCCEEDED(result) ? decoder : nullptr);
}

}  // namespace

DecodeStatus DecodeWithSystem(std::span<const std::uint8_t> file,
                              const codecs::PixelAllocator& allocate,
                              const codecs::DecodeOptions& options) {
    // The stream takes its size as a DWORD, so a larger span would be cut short by the cast.
    if (file.size() > MAXDWORD) return DecodeStatus::TooLarge;
    const WicSession wic;
    if (!wic.Factory()) return DecodeStatus::NoDecoder;
    HRESULT result = S_OK;
    const UniqueCom<IWICBitmapDecoder> decoder = OpenDecoder(wic.Factory(), file, result);
    if (!decoder) {
        // Only a missing codec counts as NoDecoder; any other failure, including creating the
        // stream, is Unreadable.
        return result == WINCODEC_ERR_COMPONENTNOTFOUND ? DecodeStatus::NoDecoder
                                                        : DecodeStatus::Unreadable;
    }
    IWICBitmapFrameDecode* rawFrame = nullptr;
    if (FAILED(decoder.get()->GetFrame(0, &rawFrame))) return DecodeStatus::Unreadable;
    const UniqueCom<IWICBitmapFrameDecode> frame(rawFrame);
    UINT width = 0, height = 0;
    if (FAILED(frame.get()->GetSize(&width, &height))) return DecodeStatus::Unreadable;
    if (!codecs::SizeAllowed(width, height, options.limits)) return DecodeStatus::TooLarge;
    IWICBitmapSource* rawBgra = nullptr;
    if (FAILED(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, frame.get(), &rawBgra)))
        return DecodeStatus::Unreadable;
    const UniqueCom<IWICBitmapSource> bgra(rawBgra);
    const bool decoded = codecs::DecodeUpright(
        FrameOrientation(frame.get()), allocate, [&](const codecs::PixelAllocator& into) {
            return CopyComposed(
                bgra.get(),
                into(static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)),
                options.background);
        });
    return decoded ? DecodeStatus::Decoded : DecodeStatus::Unreadable;
}

}  // namespace tessera::win
