/*
 * Carries out tessera-cli's commands on the monitors found at run time: listing them, composing
 * pictures into one wallpaper image and saving or setting it, setting one picture in a system
 * style, and printing the version. Compose reads the screen once and checks every monitor number.
 * It lays each picture onto a WallpaperImage, then handles the output, the file image for the tile
 * anchor and the set path in that order. Setting goes through PublishWallpaper, which records the
 * wallpaper set and turns refusals into CliError with kExitFailed. Success is reported on standard
 * output.
 */
#include "cli/cli_commands.h"

#include <windows.h>

#include <optional>
#include <string>

#include "cli/cli_desk.h"
#include "cli/cli_settings.h"
#include "cli/console_output.h"
#include "core/codecs/codec_table.h"
#include "core/compose.h"
#include "core/text/translation.h"
#include "win/desktop/dpi.h"
#include "win/desktop/monitors.h"
#include "win/desktop/recipe_compose.h"
#include "win/desktop/tile_anchor.h"
#include "win/desktop/wallpaper_bmp.h"
#include "win/desktop/wallpaper_compose.h"
#include "win/desktop/wallpaper_image.h"
#include "win/files/file_kind.h"
#include "win/files/full_path.h"
#include "win/imaging/bitmap.h"
#include "win/imaging/image_files.h"
#include "win/sets/publish.h"
#include "win/system/program_identity.h"
#include "win/system/windows_version.h"

namespace tessera::cli {
namespace {

// A 1920 by 1080 monitor at the origin prints as "(0, 0)-(1920, 1080)  1920 x 1080".
std::wstring Describe(const Rect& r) {
    return L"(" + std::to_wstring(r.left) + L", " + std::to_wstring(r.top) + L")-(" +
           std::to_wstring(r.right) + L", " + std::to_wstring(r.bottom) + L")  " +
           std::to_wstring(r.Width()) + L" x " + std::to_wstring(r.Height());
}

// Coordinates are physical pixels only for a per-monitor aware process; the others see
// rectangles scaled by the system.
std::wstring DescribeAwareness(win::DpiAwareness awareness) {
    switch (awareness) {
        case win::DpiAwareness::PerMonitorV2: return Tr(L"モニターごと (V2)");
        case win::DpiAwareness::PerMonitor: return Tr(L"モニターごと");
        case win::DpiAwareness::System: return Tr(L"システム (座標は拡大縮小されています)");
        // Unaware leaves the switch and shares the final return with any other value.
        case win::DpiAwareness::Unaware: break;
    }
    return Tr(L"なし (座標は拡大縮小されています)");
}

// Only the composed wallpaper is kept, so a JPEG is decoded no larger than the monitors need.
void ShowPicture(win::WallpaperImage& wallpaper, const Picture& picture, const TMyScreen& screen) {
    // A missing file is a failure (kExitFailed), not a usage error.
    if (!win::IsFile(picture.path))
        throw CliError(Tr(L"ファイルが見つかりません: %1", picture.path), kExitFailed);
    // Remembered by its full path: a later follow may run in another folder.
    const MonitorRecipe recipe{.source = PictureSource::File(win::FullPath(picture.path)),
                               .params = picture.params};
    win::Bitmap composed;
    const win::LoadResult read = win::ComposeRecipe(composed, recipe, screen);
    if (!read) {
        throw CliError(Tr(L"%1\n読み込めませんでした: %2\n"
                          L"(読み込める形式は tessera-cli help に一覧があります)",
                          picture.path, win::LoadFailureReason(read)),
                       kExitFailed);
    }
    // An empty list passes -1 to show the picture across the whole wallpaper. Otherwise the same
    // composed picture is shown on each listed index without composing again.
    if (picture.monitors.empty()) return wallpaper.Show(-1, recipe, composed, screen);
    for (int index : picture.monitors) wallpaper.Show(index, recipe, composed, screen);
}

void CheckMonitorIndex(int index, const TMyScreen& screen) {
    // Indices count from 0 and the message adds 1 back: index 3 with three monitors reports
    // "monitor 4" of three.
    if (index >= 0 && index < screen.MonitorCount()) return;
    throw CliError(
        Tr(L"モニター %1 はありません (モニターは %2 台です)", index + 1, screen.MonitorCount()),
        kExitUsage);
}

// The name the writer gives the file (".jpg" becomes ".jpeg").
std::wstring SaveImage(const win::Bitmap& image, const std::wstring& path) {
    const codecs::Codec* codec = codecs::CodecOfExtension(path);
    // The codec may rename the file it writes, and its name is returned for the message. Without a
    // codec or renamer the path stands.
    const std::wstring written = codec && codec->fileName ? codec->fileName(path) : path;
    if (!win::SaveImageFile(image, path))
        throw CliError(Tr(L"%1\n保存できませんでした", path), kExitFailed);
    return written;
}

// Published with the sets beside the program, waiting for another writer as long as the
// program does. A writer that gave way or gave up waiting changed nothing.
win::PublishResult PublishWallpaper(const win::WallpaperImage& wallpaper, const TMyScreen& screen,
                                    win::PublishTarget target, const win::PublishTicket& ticket,
                                    bool remember) {
    win::PublishOptions options{.target = std::move(target), .ticket = ticket, .wait = SetsWait()};
    // The sets are passed only when `remember` is true. RunSet passes whether the shown picture
    // could be composed.
    if (remember) options.sets = Sets();
    win::PublishResult result =
        win::Publish(wallpaper.Document(), wallpaper.Bitmap(), screen, options);
    // Only Superseded and LockBusy are refused here. WriteFailed and RegisterFailed are left to
    // the callers, which word them with their own path.
    if (result.outcome == win::PublishResult::Outcome::Superseded ||
        result.outcome == win::PublishResult::Outcome::LockBusy) {
        throw CliError(Tr(L"壁紙に設定できませんでした: %1", win::RefusalReason(result.outcome)),
                       kExitFailed);
    }
    return result;
}

// A set that cannot be written leaves the wallpaper set all the same.
void TellPublished(const win::PublishResult& result) {
    WriteOut(Tr(L"壁紙に設定しました: %1", result.file) + L"\n");
    // Only Unwritten memory adds the warning on standard error, and the command still succeeds.
    if (result.memory != win::PublishResult::Memory::Unwritten) return;
    WriteError(L"tessera-cli: " + Tr(L"%1\n壁紙セットを記録できませんでした", Sets().Path()) +
               L"\n");
}

// Saved and registered exactly as the creation page's "壁紙に設定" does.
void SetComposedWallpaper(const win::WallpaperImage& wallpaper, const TMyScreen& screen,
                          TileAnchor anchor, const std::wstring& path,
                          const win::PublishTicket& ticket) {
    const std::wstring full = win::FullPath(path);
    // The published file is the BMP name derived from the full path. That name is what a register
    // failure reports.
    const std::wstring written = codecs::BmpFileName(full);
    const win::PublishResult result = PublishWallpaper(
        wallpaper, screen, win::FileImageTarget{.path = written, .anchor = anchor}, ticket, true);
    if (result.outcome == win::PublishResult::Outcome::WriteFailed)
        throw CliError(Tr(L"%1\n保存できませんでした", full), kExitFailed);
    if (result.outcome == win::PublishResult::Outcome::RegisterFailed)
        throw CliError(Tr(L"%1\n壁紙に設定できませんでした", written), kExitFailed);
    TellPublished(result);
}

// What the system shows a picture registered in a style as: centred, stretched or tiled
// from the primary monitor's corner moved by the origin.
MonitorRecipe ShownBySystem(const SetRequest& request, const std::wstring& path,
                            const TMyScreen& screen) {
    // Only Center and Stretch are kept, and every other style is shown as Tile, so Fit becomes
    // Tile.
    const DisplayStyle style =
        request.style == DisplayStyle::Center || request.style == DisplayStyle::Stretch
            ? request.style
            : DisplayStyle::Tile;
    // The offset position is used only for a tiled picture with a nonzero origin. Otherwise the
    // picture keeps the default position on the primary monitor.
    const bool moved = style == DisplayStyle::Tile && request.origin != Point{};
    return {.source = PictureSource::File(path),
            .params = {.Style = style,
                       .BackgroundColor = request.color,
                       .Position = moved ? ImagePosition::Offset : ImagePosition::Default,
                       .Origin = screen.PrimaryIndex(),
                       .OffsetX = moved ? request.origin.x : 0,
                       .OffsetY = moved ? request.origin.y : 0,
                       .OutsideColor = request.color}};
}

}  // namespace

int ListMonitors() {
    const TMyScreen screen(win::EnumerateMonitors);
    const int primary = screen.PrimaryIndex();
    // DescribeScreens gives one line per monitor in the same index order as the loop.
    const std::vector<std::wstring> screens = DescribeScreens(screen);
    for (int i = 0; i < screen.MonitorCount(); ++i) {
        WriteOut(Tr(L"モニター %1: %2", i + 1, Describe(screen.Monitors(i).BoundsRect())) +
                 (i == primary ? L"  " + Tr(L"プライマリ") + L"\n" : L"\n"));
        WriteOut(screens[static_cast<std::size_t>(i)] + L"\n");
    }
    WriteOut(Tr(L"デスクトップ: %1", Describe(screen.DesktopRect())) + L"\n");
    const win::WindowsVersion version = win::GetWindowsVersion();
    // An empty request leaves the choice to ChooseTileAnchor, and the listing reports the anchor
    // it picks.
    const bool desktopAnchor = win::ChooseTileAnchor(L"") == TileAnchor::Desktop;
    WriteOut(Tr(L"並べて表示の基点: %1", desktopAnchor
                                             ? Tr(L"desktop (デスクトップの左上)")
                                             : Tr(L"primary (プライマリモニターの左上)")) +
             L"  Windows " + std::to_wstring(version.major) + L"." +
             std::to_wstring(version.minor) + L"." + std::to_wstring(version.build) + L"\n");
    WriteOut(Tr(L"DPI 対応: %1", DescribeAwareness(win::ThreadDpiAwareness())) + L"\n");
    return kExitOk;
}

int RunCompose(const ComposeRequest& request) {
    // A set starts now, before the pictures are read: a writer that starts later wins.
    const win::PublishTicket ticket =
        request.setPath.empty() ? win::PublishTicket() : win::PublishTicket::Take();
    const TMyScreen screen(win::EnumerateMonitors);
    for (const Picture& picture : request.pictures) {
        // Every number is checked before any picture is read, so a bad index fails with kExitUsage
        // at once. A negative Origin stands for a named choice and is not checked.
        for (int index : picture.monitors) CheckMonitorIndex(index, screen);
        if (picture.params.Origin >= 0) CheckMonitorIndex(picture.params.Origin, screen);
    }
    // Monitors that no picture reaches show the desktop background colour.
    win::WallpaperImage wallpaper;
    wallpaper.Reset(screen, kDesktopBackgroundRef, kWhite);
    const PhysicalDesk desk =
        request.physical ? RequestedDesk(request.desk, screen) : PhysicalDesk{};
    for (Picture picture : request.pictures) {
        // Only span-style pictures get the desk, and without --physical it is an empty
        // PhysicalDesk. The loop copies each Picture, so the request stays unchanged.
        if (NormalizeStyle(picture.params.Style) == DisplayStyle::Span)
            picture.params.Physical = desk;
        ShowPicture(wallpaper, picture, screen);
    }

    if (!request.output.empty()) {
        WriteOut(Tr(L"壁紙画像を保存しました: %1", SaveImage(wallpaper.Bitmap(), request.output)) +
                 L"\n");
    }
    // When only --output was given, nothing more is needed and no tile anchor is chosen.
    if (request.fileImage.empty() && request.setPath.empty()) return kExitOk;
    // One anchor serves both the file image and the set, so the two agree.
    const TileAnchor anchor = win::ChooseTileAnchor(request.anchor);
    if (!request.fileImage.empty()) {
        win::Bitmap fileImage;
        win::MakeWallpaperFileImage(fileImage, wallpaper.Bitmap(), kDesktopBackgroundRef, screen,
                                    anchor);
        WriteOut(
            Tr(L"壁紙ファイル画像を保存しました: %1", SaveImage(fileImage, request.fileImage)) +
            L"\n");
    }
    if (!request.setPath.empty())
        SetComposedWallpaper(wallpaper, screen, anchor, request.setPath, ticket);
    return kExitOk;
}

// The set is remembered as the system shows the picture, composed before anything is
// registered; a picture that cannot be read is told by the conversion.
int RunSet(const SetRequest& request) {
    // The ticket is taken before the file is even checked.
    const win::PublishTicket ticket = win::PublishTicket::Take();
    if (!win::IsFile(request.path))
        throw CliError(Tr(L"ファイルが見つかりません: %1", request.path), kExitFailed);
    const std::wstring full = win::FullPath(request.path);
    const TMyScreen screen(win::EnumerateMonitors);
    win::WallpaperImage shown;
    shown.Reset(screen, request.color);
    // A picture that cannot be composed does not stop the set. The flag only decides whether the
    // set is remembered.
    const bool composed =
        static_cast<bool>(shown.Compose(-1, ShownBySystem(request, full, screen), screen));
    const win::PublishResult result = PublishWallpaper(
        shown, screen,
        win::PictureTarget{.path = full,
                           .style = request.style,
                           .color = request.color,
                           .origin = request.origin,
                           .converted = win::ConvertedWallpaperFileName(win::ProgramPath())},
        ticket, composed);
    // A write failure carries the publisher's failure text after the path.
    if (result.outcome == win::PublishResult::Outcome::WriteFailed)
        throw CliError(Tr(L"%1\n壁紙に設定できませんでした: %2", full, result.failure),
                       kExitFailed);
    if (result.outcome == win::PublishResult::Outcome::RegisterFailed)
        throw CliError(Tr(L"%1\n壁紙に設定できませんでした", result.file), kExitFailed);
    TellPublished(result);
    return kExitOk;
}

int ShowVersion() {
    // Only the file version from the program's version information is printed.
    const auto info = win::ReadVersionInfo(win::ProgramPath());
    WriteOut(L"tessera-cli " + info.FileVersion + L"\n");
    return kExitOk;
}

}  // namespace tessera::cli
