/*
 * Reads images from the clipboard and puts a bitmap on it, opening the clipboard through
 * ClipboardSession, which retries while another window holds it and closes it when destroyed.
 * ReadClipboardImage picks the first image format the clipboard lists and decodes it as a DIB or
 * reads it through GetDIBits. PutBitmapOnClipboard hands over a device-dependent copy of the
 * bitmap and leaves the bitmap itself untouched.
 */
#include "win/imaging/clipboard.h"

#include <span>

#include "core/codecs/bmp_codec.h"
#include "core/text/translation.h"
#include "win/system/handles.h"
#include "win/system/prompts.h"

namespace tessera::win {
namespace {

constexpr int kOpenAttempts = 10;
constexpr DWORD kOpenRetryMilliseconds = 20;

struct GlobalLockGuard {
    HGLOBAL memory;
    const void* data;
    explicit GlobalLockGuard(HGLOBAL m) : memory(m), data(GlobalLock(m)) {}
    ~GlobalLockGuard() {
        // Unlocks only when the lock succeeded.
        if (data) GlobalUnlock(memory);
    }
};

std::optional<PixelImage> ReadDib() {
    auto memory = static_cast<HGLOBAL>(GetClipboardData(CF_DIB));
    if (!memory) return std::nullopt;
    GlobalLockGuard lock(memory);
    if (!lock.data) return std::nullopt;
    // GlobalSize may report more bytes than the DIB uses; the decoder works from the DIB's own
    // header.
    const std::span bytes(static_cast<const std::uint8_t*>(lock.data), GlobalSize(memory));
    std::optional<PixelImage> image;
    if (!codecs::DecodeDib(bytes, codecs::AllocateInto(image))) return std::nullopt;
    return image;
}

// A device-dependent bitmap, read through GetDIBits as top-down 24-bit rows.
std::optional<PixelImage> ReadDdb() {
    auto handle = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
    BITMAP info{};
    if (!handle || !GetObjectW(handle, sizeof info, &info)) return std::nullopt;
    // The size is checked before PixelImage allocates, so a huge bitmap is refused without an
    // allocation.
    if (!codecs::SizeAllowed(info.bmWidth, info.bmHeight, {})) return std::nullopt;
    PixelImage image(info.bmWidth, info.bmHeight);
    BITMAPINFO header{};
    header.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    header.bmiHeader.biWidth = info.bmWidth;
    header.bmiHeader.biHeight = -info.bmHeight;
    header.bmiHeader.biPlanes = 1;
    header.bmiHeader.biBitCount = 24;
    header.bmiHeader.biCompression = BI_RGB;
    const WindowDc screen(nullptr);
    const int rows = GetDIBits(screen.get(), handle, 0, static_cast<UINT>(info.bmHeight),
                               image.View().data, &header, DIB_RGB_COLORS);
    // Anything other than all rows converted counts as unreadable.
    if (rows != info.bmHeight) return std::nullopt;
    return image;
}

}  // namespace

ClipboardSession::ClipboardSession(HWND owner) {
    // Up to ten tries with 20 ms sleeps between them: at most nine sleeps, 180 ms in all.
    for (int attempt = 0; attempt < kOpenAttempts && !opened_; ++attempt) {
        if (attempt > 0) Sleep(kOpenRetryMilliseconds);
        opened_ = OpenClipboard(owner) != 0;
    }
}

ClipboardSession::~ClipboardSession() {
    if (opened_) CloseClipboard();
}

std::optional<PixelImage> ReadClipboardImage() {
    ClipboardSession session;
    if (!session.Opened()) return std::nullopt;
    // The format the image was placed in comes first; the system synthesises the other
    // one from it, so only the original is read.
    for (UINT format = EnumClipboardFormats(0); format != 0;
         format = EnumClipboardFormats(format)) {
        // A CF_DIBV5 original is read through CF_DIB, the format the system synthesises from it.
        if (format == CF_DIB || format == CF_DIBV5) return ReadDib();
        if (format == CF_BITMAP) return ReadDdb();
    }
    return std::nullopt;
}

// The clipboard gets a device-dependent copy: it owns that handle from then on, and the
// bitmap's own DIB section stays selected in its canvas.
bool PutBitmapOnClipboard(const Bitmap& bitmap) {
    if (bitmap.Empty()) return false;
    UniqueBitmap copy(
        CreateCompatibleBitmap(WindowDc(nullptr).get(), bitmap.Width(), bitmap.Height()));
    if (!copy) return false;
    {
        UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
        if (!dc) return false;
        ScopedSelect select(dc.get(), copy.get());
        GdiFlush();
        if (!BitBlt(dc.get(), 0, 0, bitmap.Width(), bitmap.Height(), bitmap.Dc(), 0, 0, SRCCOPY)) {
            return false;
        }
    }
    ClipboardSession session(ApplicationWindow());
    // EmptyClipboard is needed before SetClipboardData, and it makes this window the clipboard
    // owner.
    if (!session.Opened() || !EmptyClipboard()) return false;
    if (!SetClipboardData(CF_BITMAP, copy.get())) return false;
    // Released only after SetClipboardData succeeded; on any earlier failure UniqueBitmap frees
    // the copy.
    copy.release();
    return true;
}

void CopyBitmapToClipboard(const Bitmap& bitmap) {
    if (bitmap.Empty()) return;
    // An empty bitmap returns above without a message; a failed copy shows one.
    if (!PutBitmapOnClipboard(bitmap)) ShowInfo(Tr(L"クリップボードへコピーできませんでした"));
}

}  // namespace tessera::win
