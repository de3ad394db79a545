#include "app/create/wallpaper_actions.h"

#include <memory>

#include "app/create/create_dialogs.h"
#include "core/codecs/codec_table.h"
#include "core/codecs/image_format.h"
#include "core/compose.h"
#include "core/file_names.h"
#include "core/text/translation.h"
#include "win/desktop/wallpaper_compose.h"
#include "win/imaging/image_files.h"
#include "win/system/prompts.h"

namespace tessera::app {
namespace {

// The extension each format entry of the save filter writes. The combined and all-files
// entries keep an extension that a writer knows, and write BMP otherwise.
std::wstring ExtensionOfFilterEntry(const std::wstring& name, int filterIndex) {
    int entry = 0;
    for (const codecs::Codec& codec : codecs::Codecs()) {
        if (codec.encode && ++entry == filterIndex) return std::wstring(codec.saveExtension);
    }
    const codecs::Codec* named = codecs::CodecOfExtension(name);
    return named && named->encode ? codecs::LowerExtension(name) : L".bmp";
}

void ReportSaveFailure(const std::wstring& name) {
    win::ShowInfo(Tr(L"%1\r保存できませんでした", name));
}

}  // namespace

// A caption that starts with "(" is the title as it stands. Without a bracket the access
// key is marked inside the text, as English captions do: "Set as &Wallpaper..." gives
// "Set as Wallpaper".
std::wstring DialogTitleOf(const std::wstring& caption) {
    const std::size_t bracket = caption.find(L'(');
    if (bracket == 0) return caption;
    if (bracket != std::wstring::npos) return caption.substr(0, bracket);
    std::wstring title;
    for (const wchar_t c : caption) {
        if (c != L'&') title.push_back(c);
    }
    if (title.ends_with(L"...")) title.resize(title.size() - 3);
    return title;
}

// The entry's extension is appended unless the name ends with it in any case: a name in
// .jpeg saved with the JPEG entry becomes .jpeg.jpg.
std::wstring SourceSaveName(const std::wstring& name, int filterIndex) {
    const std::wstring extension = ExtensionOfFilterEntry(name, filterIndex);
    return codecs::LowerExtension(name) == extension ? name : name + extension;
}

win::Bitmap MonitorImagePart(const win::Bitmap& monitorImage, int k, const TMyScreen& screen) {
    if (k < 0) return monitorImage.Clone();
    const Rect part = ScreenToWallpaperImage(screen.Monitors(k).BoundsRect(), screen);
    win::Bitmap image(part.Width(), part.Height());
    GdiFlush();
    CopyPixels(image.Pixels(), {0, 0}, monitorImage.Pixels(), part);
    return image;
}

// The file is a BMP under the name as chosen, whatever its extension. A file that could
// not be written is neither listed nor registered: the user is told instead of finding
// the old wallpaper still on the desktop. The save must finish: a close waits for it.
void SaveWallpaperFile(win::TMySaveFileDialog& dialog, const win::Bitmap& wallpaper,
                       const WallpaperFileTarget& target, ui::SerialTaskQueue& writer) {
    if (!CreateDialogs::Choose(dialog)) return;
    const std::wstring name = dialog.FileName();
    writer.Queue(
        [name, image = std::make_shared<const win::Bitmap>(wallpaper.Clone()),
         screen = target.screen, anchor = target.anchor](ui::TaskContext&) {
            return win::SaveWallpaperFileImage(*image, kDesktopBackgroundRef, screen, anchor, name);
        },
        [name, onWritten = target.onWritten](ui::TaskResult<bool> written) {
            if (written.Failed() || !written.Get()) return ReportSaveFailure(name);
            if (onWritten) onWritten(name);
        },
        true);
}

// A file that was written is listed even when the system did not take it. A close before
// the end drops the report: the wallpaper is set all the same.
void SetWallpaperFile(win::TMySaveFileDialog& dialog, const win::WallpaperImage& wallpaper,
                      const WallpaperFileTarget& target, MonitorFollow& publisher,
                      ui::LongWork& work) {
    if (!CreateDialogs::Choose(dialog)) return;
    const std::wstring name = dialog.FileName();
    publisher.Publish(
        wallpaper.Document(), wallpaper.Bitmap(), target.screen,
        win::FileImageTarget{.path = name, .anchor = target.anchor},
        [name, onWritten = target.onWritten, &work](const win::PublishResult& result) {
            using enum win::PublishResult::Outcome;
            if (!result.file.empty() && onWritten) onWritten(name);
            std::wstring text;
            switch (result.outcome) {
                case Published:
                case Cancelled: return;
                case WriteFailed: text = Tr(L"%1\r保存できませんでした", name); break;
                case RegisterFailed: text = Tr(L"%1\r壁紙に設定できませんでした", name); break;
                case Superseded:
                case LockBusy:
                    text = Tr(L"%1\r壁紙に設定できませんでした\r%2", name,
                              win::RefusalReason(result.outcome));
                    break;
            }
            work.WhenIdle([text] { win::ShowInfo(text); });
        });
}

void SaveSourceImage(win::TMySaveFileDialog& dialog, const TApp_TOOLWallpaperChild& page) {
    dialog.SetFileName(page.SourceFileName());
    dialog.Title = Tr(L"元画像に名前をつけて保存");
    if (!CreateDialogs::Choose(dialog)) return;
    const std::wstring name = SourceSaveName(dialog.FileName(), dialog.FilterIndex);
    if (!win::SaveImageFile(page.SourceImage(), name)) ReportSaveFailure(name);
}

// The name is used as chosen: without an extension the writer knows, saving fails.
void SaveMonitorImage(win::TMySaveFileDialog& dialog, const win::Bitmap& monitorImage, int k,
                      const TMyScreen& screen) {
    dialog.Title = Tr(L"モニター画像に名前をつけて保存");
    if (!CreateDialogs::Choose(dialog)) return;
    const std::wstring name = dialog.FileName();
    if (!win::SaveImageFile(MonitorImagePart(monitorImage, k, screen), name))
        ReportSaveFailure(ExtractFileName(name));
}

}  // namespace tessera::app
