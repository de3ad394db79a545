#include "win/sets/publish.h"

#include <type_traits>

#include "win/desktop/system_wallpaper.h"
#include "win/desktop/wallpaper_bmp.h"
#include "win/desktop/wallpaper_compose.h"
#include "win/sets/set_recorder.h"

namespace tessera::win {
namespace {

using Outcome = PublishResult::Outcome;

bool Cancelled(const LockWait& wait) {
    return wait.cancel && wait.cancel->load();
}

// The file goes to the target as a whole (written beside it and moved over it), so the
// system never reads half of one image or a mix of two.
PublishResult WriteAndRegister(const FileImageTarget& target, const Bitmap& image,
                               const TMyScreen& screen) {
    PublishResult result{.outcome = Outcome::WriteFailed};
    if (!SaveWallpaperFileImage(image, target.fill, screen, target.anchor, target.path))
        return result;
    result.file = target.path;
    if (!ApplyWallpaper(target.path, DisplayStyle::Tile, kDesktopBackgroundRef, 0, 0)) {
        result.outcome = Outcome::RegisterFailed;
        return result;
    }
    result.outcome = Outcome::Published;
    return result;
}

PublishResult WriteAndRegister(const PictureTarget& target) {
    PublishResult result{.outcome = Outcome::WriteFailed};
    const std::optional<std::wstring> file =
        target.path.empty()
            ? target.path
            : WallpaperBmpOf(target.path, target.color, target.converted, result.failure);
    if (!file) return result;
    result.file = *file;
    const Color color = ResolveColor(target.color);
    if (target.colorChange == ColorChange::Store && color != GetBackgroundColor())
        result.colorToShow = color;
    const bool taken = ApplyWallpaper(*file, target.style, target.color, target.origin.x,
                                      target.origin.y, target.colorChange);
    result.outcome = taken ? Outcome::Published : Outcome::RegisterFailed;
    return result;
}

// A follow's wallpaper is made from the sets: the configuration it was made for counts as
// shown. Anything else is remembered as the set of the monitors it was made for, with the
// desktop's colour as it is shown now or soon; a picture registered with no file leaves no
// set.
PublishResult::Memory Remember(const WallpaperDocument& document, const Bitmap& image,
                               const TMyScreen& screen, const PublishOptions& options,
                               const PublishResult& published) {
    const std::wstring& file = published.file;
    using enum PublishResult::Memory;
    if (!options.sets) return NotAsked;
    const SetFolder& folder = *options.sets;
    if (!options.followed.empty()) {
        if (!folder.SetApplied(options.followed)) return Unwritten;
        folder.RemoveWallpaperFilesBut(file);
        return Remembered;
    }
    if (file.empty()) return NotAsked;
    const std::optional<SetRecord> record =
        RecordSet(document, image, screen, published.colorToShow.value_or(GetBackgroundColor()));
    if (!record) return NotAsked;
    return WriteSetRecord(folder, *record) ? Remembered : Unwritten;
}

}  // namespace

PublishResult Publish(const WallpaperDocument& document, const Bitmap& image,
                      const TMyScreen& screen, const PublishOptions& options) {
    const SetFolderLock lock(options.wait);
    switch (lock.Result()) {
        case SetFolderLock::State::Held: break;
        case SetFolderLock::State::Busy: return {.outcome = Outcome::LockBusy};
        case SetFolderLock::State::Cancelled: return {.outcome = Outcome::Cancelled};
    }
    return Publish(lock, document, image, screen, options);
}

// The writer that started last wins: one that finds a later writer's wallpaper shown
// changes nothing. Once the system took the file the publish goes to its end; the set is
// written after it, so that a set never names a wallpaper that was not shown.
PublishResult Publish(const SetFolderLock& held, const WallpaperDocument& document,
                      const Bitmap& image, const TMyScreen& screen, const PublishOptions& options) {
    if (options.ticket.Superseded(held)) return {.outcome = Outcome::Superseded};
    if (Cancelled(options.wait)) return {.outcome = Outcome::Cancelled};
    PublishResult result = std::visit(
        [&](const auto& target) {
            if constexpr (std::is_same_v<std::decay_t<decltype(target)>, FileImageTarget>) {
                return WriteAndRegister(target, image, screen);
            } else {
                return WriteAndRegister(target);
            }
        },
        options.target);
    if (result.outcome != Outcome::Published) return result;
    options.ticket.MarkPublished(held);
    result.memory = Remember(document, image, screen, options, result);
    return result;
}

std::wstring RefusalReason(PublishResult::Outcome outcome) {
    switch (outcome) {
        case Outcome::Superseded: return L"あとから始まった壁紙の設定が先に済みました";
        case Outcome::LockBusy: return L"ほかのプログラムが壁紙の設定を続けています";
        case Outcome::Published:
        case Outcome::Cancelled:
        case Outcome::WriteFailed:
        case Outcome::RegisterFailed: break;
    }
    return {};
}

}  // namespace tessera::win
