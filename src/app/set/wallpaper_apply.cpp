#include "app/set/wallpaper_apply.h"

#include "win/desktop/wallpaper_bmp.h"

namespace tessera::app {

// No image at all is registered as it is: the system then shows no wallpaper.
win::PictureTarget WallpaperTargetOf(const std::wstring& image, DisplayStyle style, Color color,
                                     const std::wstring& listFileName) {
    return {.path = image,
            .style = style,
            .color = color,
            .converted = win::ConvertedWallpaperFileName(listFileName)};
}

// A picture that cannot be converted is told with the reason; one the system refused, as
// before, is not.
std::wstring ApplyFailureText(const std::wstring& image, const win::PublishResult& result) {
    using enum win::PublishResult::Outcome;
    switch (result.outcome) {
        case WriteFailed: return image + L"\r壁紙に設定できませんでした\r" + result.failure;
        case Superseded:
        case LockBusy:
            return image + L"\r壁紙に設定できませんでした\r" + win::RefusalReason(result.outcome);
        case Published:
        case Cancelled:
        case RegisterFailed: break;
    }
    return {};
}

}  // namespace tessera::app
