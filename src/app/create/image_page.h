#pragma once
// The image page of one tab (TApp_TOOLWallpaperChild): the source image on the left and,
// on the right, the monitor image, the source laid out on every monitor of the desktop.
// Both halves are previews with the same mouse handling; what a double-click does and
// where the hints are shown is the creation page's.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "app/create/monitor_composer.h"
#include "app/create/preview_support.h"
#include "core/screen.h"
#include "core/wallpaper_document.h"
#include "ui/form.h"
#include "ui/menu.h"
#include "ui/panel.h"
#include "ui/preview_pane.h"
#include "win/imaging/bitmap.h"

namespace tessera::app {

// Stand-ins of a picture are drawn from a reduction no larger than this: enough for a
// fitted preview, small enough to compose within a frame.
inline constexpr Size kStandInSourceBounds{640, 640};

// What an image page asks of the creation page.
class ImagePageHost : public PreviewCommands {
public:
    // Opens files into new tabs (a double-click on the source image).
    virtual void OpenImageFiles() = 0;
    // Copies the active page's monitor image into the wallpaper image; -1: every monitor.
    virtual void ApplyMonitorImage(int index) = 0;
    // The creation page: it shows the previews' hints and runs their pop-up menus.
    virtual ui::Form& PageForm() = 0;
    // The monitors the images are laid out on.
    virtual const TMyScreen& Monitors() = 0;
    // The page's monitor image is exact again (what waited for it has run).
    virtual void MonitorImageComposed() = 0;

protected:
    ~ImagePageHost() = default;
};

class TApp_TOOLWallpaperChild : public ui::Form {
public:
    TApp_TOOLWallpaperChild(ui::Component* owner, ImagePageHost& host);
    ~TApp_TOOLWallpaperChild() override;

    // Creates the page filling its tab sheet.
    bool Create(HWND sheet);

    const win::Bitmap& SourceImage() const { return *source_; }
    // The source to change in place: a composition still reading it ends first, without
    // its image; the caller recomposes after the change.
    win::Bitmap& EditSourceImage();
    // The picture read, with a reduction of it for stand-ins when there is one; it ends
    // the loading.
    void SetSourceImage(win::Bitmap image, win::Bitmap reduced = {});
    // The picture is being read: until it is there the previews show what `reduced` (a
    // reduced decode of a `fullSize` picture, or nothing) stands in for, and what waits
    // for the exact monitor image waits for the picture too.
    void BeginLoading(win::Bitmap reduced, Size fullSize);
    bool Loading() const { return loading_; }
    win::Bitmap& MonitorImage() { return monitor_; }
    const win::Bitmap& MonitorImage() const { return monitor_; }
    ui::PreviewGrid& SourceGrid() { return sourcePane_.Grid(); }
    ui::PreviewGrid& MonitorGrid() { return monitorPane_.Grid(); }
    // After the pixels or the size of a bitmap changed.
    void SourceImageChanged();
    void MonitorImageChanged();
    // Composes the monitor image with this layout on a thread of its own; until it is
    // there the monitor preview shows a stand-in drawn from a reduced copy of the source.
    void Recompose(const WallpaperParams& params, const TMyScreen& screen);
    // The monitor image is not yet that of the latest layout.
    bool Composing() const { return loading_ || composer_.Busy(); }
    // Runs `then` once the monitor image is exact; dropped when the page closes first.
    void WhenComposed(std::function<void()> then);
    MonitorComposer& Composer() { return composer_; }

    const std::wstring& SourceFileName() const { return sourceFileName_; }
    void SetSourceFileName(const std::wstring& name);
    // Where the source image came from, turned with it; and the layout its monitor image
    // was last composed with: together what applying the monitor image shows.
    void SetSource(const PictureSource& source) { recipe_.source = source; }
    void TurnSource(codecs::Orientation turn);
    void SetLayout(const WallpaperParams& params) { recipe_.params = params; }
    const MonitorRecipe& Recipe() const { return recipe_; }
    void SetPopupMenus(const ui::Menu& source, const ui::Menu& monitor);

    // The half whose grid this is.
    ui::PreviewPane& PaneOf(const ui::PreviewGrid& grid) {
        return &grid == &SourceGrid() ? sourcePane_ : monitorPane_;
    }
    // Rewrites the caption of the preview whose grid this is (after a zoom).
    void RewriteCaption(const ui::PreviewGrid& grid);

private:
    void FormCreate();
    bool CreatePane(ui::PreviewPane& pane, const wchar_t* iconName, std::wstring_view title);
    void Panel_ImageBaseResize();
    void Panel_SourceResize(ui::PreviewPane& pane);
    void Image_MonitorMouseMove(Point imagePoint);
    void Image_MonitorDblClick(ui::PreviewGrid& grid, Point imagePoint);
    void ShowMenu(const ui::Menu& menu, const ui::PreviewGrid& grid, Point screenPoint);
    void ShowMonitorStandIn(const WallpaperParams& params, const TMyScreen& screen);
    void Composed(const WallpaperParams& params, ui::TaskResult<win::Bitmap> result);

    ImagePageHost& host_;
    ui::Panel imageBase_;
    ui::PreviewPane sourcePane_;
    ui::PreviewPane monitorPane_;
    // Shared with the composition that reads it: replaced, or changed only once none does.
    std::shared_ptr<win::Bitmap> source_ = std::make_shared<win::Bitmap>();
    win::Bitmap reduced_;   // what stand-ins are drawn from; empty until one is needed
    Size reducedFullSize_;  // the size of the picture reduced_ stands in for
    bool loading_ = false;
    std::vector<std::function<void()>> afterLoading_;
    win::Bitmap monitor_;
    std::wstring sourceFileName_;
    MonitorRecipe recipe_;
    std::wstring monitorHint_;
    // Last: its task ends before the bitmaps it reads and writes go.
    MonitorComposer composer_;
};

}  // namespace tessera::app
