#include "app/create/image_page.h"

#include <algorithm>
#include <array>
#include <cwchar>

#include "core/text/translation.h"
#include "core/zoom.h"
#include "ui/controls/label.h"
#include "win/desktop/wallpaper_compose.h"
#include "win/imaging/icons.h"
#include "win/imaging/scaled_copy.h"
#include "win/system/keys.h"

namespace tessera::app {
namespace {

// The two halves: the role in their components' names, the caption's title, the icon.
struct Half {
    const wchar_t* role;
    const wchar_t* title;
    const wchar_t* icon;
};
constexpr Half kSource{L"Source", TrLater(L"元画像"), L"ICON_SOURCE"};
constexpr Half kMonitor{L"Monitor", TrLater(L"モニター画像"), L"ICON_MONITOR"};

}  // namespace

TApp_TOOLWallpaperChild::TApp_TOOLWallpaperChild(ui::Component* owner, ImagePageHost& host)
    : ui::Form(L"App_TOOLWallpaperChild", owner),
      host_(host),
      imageBase_(L"Panel_ImageBase", this),
      sourcePane_(kSource.role, &imageBase_),
      monitorPane_(kMonitor.role, &imageBase_),
      composer_([this](const WallpaperParams& params, ui::TaskResult<win::Bitmap> result) {
          Composed(params, std::move(result));
      }) {}

// The creation page keeps the previews' hints; they go with the previews.
TApp_TOOLWallpaperChild::~TApp_TOOLWallpaperChild() {
    host_.PageForm().RemoveHint(SourceGrid().Handle());
    host_.PageForm().RemoveHint(MonitorGrid().Handle());
}

bool TApp_TOOLWallpaperChild::Create(HWND sheet) {
    if (!CreateWindowOfClass(L"TApp_TOOLWallpaperChild", L"",
                             WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                             WS_EX_CONTROLPARENT, RECT{}, sheet) ||
        !imageBase_.Create(Handle(), RECT{}) ||
        !CreatePane(sourcePane_, kSource.icon, Tr(kSource.title)) ||
        !CreatePane(monitorPane_, kMonitor.icon, Tr(kMonitor.title))) {
        return false;
    }
    FormCreate();
    return true;
}

bool TApp_TOOLWallpaperChild::CreatePane(ui::PreviewPane& pane, const wchar_t* iconName,
                                         std::wstring_view title) {
    return pane.Create(imageBase_.Handle(), iconName, PreviewDesignCaption(title));
}

// The left half is always half of the page; the right half takes the rest.
void TApp_TOOLWallpaperChild::FormCreate() {
    Dock().Add(imageBase_.Handle(), ui::Align::Client);
    imageBase_.Dock().Add(sourcePane_.Handle(), ui::Align::Left);
    imageBase_.Dock().Add(monitorPane_.Handle(), ui::Align::Client);
    imageBase_.onResize = [this] { Panel_ImageBaseResize(); };
    for (ui::PreviewPane* pane : {&sourcePane_, &monitorPane_}) {
        ui::PreviewGrid& grid = pane->Grid();
        grid.SetBitmap(pane == &sourcePane_ ? source_.get() : &monitor_);
        ConnectPreview(*pane, host_);
        grid.onDoubleClick = [this, &grid](Point at) { Image_MonitorDblClick(grid, at); };
        AfterResize(pane->Host(), [this, pane] { Panel_SourceResize(*pane); });
    }
    MonitorGrid().onMouseMove = [this](Point at) { Image_MonitorMouseMove(at); };
    host_.PageForm().SetHint(SourceGrid().Handle(), Tr(kSource.title));
    Arrange();
}

void TApp_TOOLWallpaperChild::Panel_ImageBaseResize() {
    const Size size = imageBase_.ClientSize();
    const Rect left = sourcePane_.Bounds();
    sourcePane_.SetBounds({left.left, left.top, left.left + size.width / 2, left.bottom});
    imageBase_.Arrange();
    SourceGrid().SettlePosition();
    MonitorGrid().SettlePosition();
}

// Each pane holds its own grid and caption: the caption follows the grid's size and zoom.
void TApp_TOOLWallpaperChild::Panel_SourceResize(ui::PreviewPane& pane) {
    const wchar_t* title = &pane == &sourcePane_ ? kSource.title : kMonitor.title;
    pane.Caption().SetText(PreviewCaption(Tr(title), pane.Grid()));
}

void TApp_TOOLWallpaperChild::RewriteCaption(const ui::PreviewGrid& grid) {
    Panel_SourceResize(PaneOf(grid));
}

void TApp_TOOLWallpaperChild::SourceImageChanged() {
    SourceGrid().Refresh();
    RewriteCaption(SourceGrid());
}

void TApp_TOOLWallpaperChild::MonitorImageChanged() {
    MonitorGrid().Refresh();
    RewriteCaption(MonitorGrid());
}

win::Bitmap& TApp_TOOLWallpaperChild::EditSourceImage() {
    composer_.Stop();
    reduced_ = win::Bitmap();
    return *source_;
}

// A composition still running keeps the old picture it reads.
void TApp_TOOLWallpaperChild::SetSourceImage(win::Bitmap image, win::Bitmap reduced) {
    source_ = std::make_shared<win::Bitmap>(std::move(image));
    reduced_ = std::move(reduced);
    reducedFullSize_ = {source_->Width(), source_->Height()};
    loading_ = false;
    SourceGrid().SetBitmap(source_.get());
}

void TApp_TOOLWallpaperChild::BeginLoading(win::Bitmap reduced, Size fullSize) {
    loading_ = true;
    reduced_ = std::move(reduced);
    reducedFullSize_ = fullSize;
    if (!reduced_.Empty()) SourceGrid().ShowStandIn(reduced_.Clone(), fullSize);
}

void TApp_TOOLWallpaperChild::WhenComposed(std::function<void()> then) {
    if (loading_) return afterLoading_.push_back(std::move(then));
    composer_.WhenComposed(std::move(then));
}

// While the picture is read only the stand-in changes; the layout is composed once the
// picture is there, and what waited for it waits for that composition.
void TApp_TOOLWallpaperChild::Recompose(const WallpaperParams& params, const TMyScreen& screen) {
    ShowMonitorStandIn(params, screen);
    if (loading_) return;
    composer_.Compose({.source = source_, .params = params, .screen = screen});
    std::vector<std::function<void()>> waiting = std::move(afterLoading_);
    afterLoading_.clear();
    for (std::function<void()>& then : waiting) composer_.WhenComposed(std::move(then));
}

// The stand-in has the size the desktop is shown at in the preview as it is zoomed now;
// a hidden preview gets none.
void TApp_TOOLWallpaperChild::ShowMonitorStandIn(const WallpaperParams& params,
                                                 const TMyScreen& screen) {
    const Size desktop{screen.DesktopWidth(), screen.DesktopHeight()};
    const ImageBounds bounds = MonitorGrid().Image();
    const Size shown = FitSizeOf(desktop, {bounds.width, bounds.height});
    if (shown.width < 1 || shown.height < 1 || desktop.width < 1 ||
        !IsWindowVisible(MonitorGrid().Handle()))
        return;
    if (reduced_.Empty() && !loading_ && !source_->Empty()) {
        reduced_ = win::ReducedCopy(*source_, kStandInSourceBounds);
        reducedFullSize_ = {source_->Width(), source_->Height()};
    }
    if (reduced_.Empty()) return;
    const double scale = std::min(1.0, static_cast<double>(shown.width) / desktop.width);
    MonitorGrid().ShowStandIn(
        win::ComposeStandIn(reduced_, reducedFullSize_, params, screen, scale), desktop);
}

// A composition that failed (no memory for the image) leaves the last image shown.
void TApp_TOOLWallpaperChild::Composed(const WallpaperParams& params,
                                       ui::TaskResult<win::Bitmap> result) {
    if (!result.Failed()) {
        monitor_ = std::move(result).Get();
        SetLayout(params);
    }
    MonitorImageChanged();
    host_.MonitorImageComposed();
}

void TApp_TOOLWallpaperChild::SetSourceFileName(const std::wstring& name) {
    sourceFileName_ = name;
    host_.PageForm().SetHint(SourceGrid().Handle(), Tr(kSource.title) + L" " + name);
}

// A picture without a file cannot be read again, however it is turned.
void TApp_TOOLWallpaperChild::TurnSource(codecs::Orientation turn) {
    PictureSource& source = recipe_.source;
    if (source.kind == PictureSource::Kind::File)
        source.orientation = source.orientation.Then(turn);
    if (source.kind == PictureSource::Kind::Blank && turn.SwapsSides())
        source.size = {source.size.height, source.size.width};
}

void TApp_TOOLWallpaperChild::SetPopupMenus(const ui::Menu& source, const ui::Menu& monitor) {
    SourceGrid().onContextMenu = [this, &source](Point at) { ShowMenu(source, SourceGrid(), at); };
    MonitorGrid().onContextMenu = [this, &monitor](Point at) {
        ShowMenu(monitor, MonitorGrid(), at);
    };
}

// From the keyboard the menu has no mouse position: it opens at the preview's corner.
void TApp_TOOLWallpaperChild::ShowMenu(const ui::Menu& menu, const ui::PreviewGrid& grid,
                                       Point screenPoint) {
    POINT at{screenPoint.x, screenPoint.y};
    if (at.x == -1 && at.y == -1) {
        at = {0, 0};
        ClientToScreen(grid.Handle(), &at);
    }
    menu.Popup(host_.PageForm().Handle(), at);
}

// The hint names what a double-click would apply; it changes only when that changes.
void TApp_TOOLWallpaperChild::Image_MonitorMouseMove(Point imagePoint) {
    std::wstring hint = Tr(L"ダブルクリックで画像を適用");
    if (host_.Monitors().MonitorCount() >= 2) {
        const int monitor = MonitorGrid().MonitorAtPoint(imagePoint, host_.Monitors());
        hint = monitor >= 0 ? Tr(L"ダブルクリックでモニター%1の画像を適用", monitor + 1)
                            : Tr(L"ダブルクリックですべてのモニターの画像を適用");
    }
    if (hint == monitorHint_) return;
    monitorHint_ = hint;
    host_.PageForm().SetHint(MonitorGrid().Handle(), hint);
    host_.PageForm().ShowHint(hint);
}

// Both halves: with Shift the zoom toggle; without, the source opens files and the
// monitor image applies the monitor under the mouse (every monitor in a gap).
void TApp_TOOLWallpaperChild::Image_MonitorDblClick(ui::PreviewGrid& grid, Point imagePoint) {
    if (win::KeysDown({VK_SHIFT})) return host_.TogglePreviewZoom(grid);
    if (&grid == &SourceGrid()) return host_.OpenImageFiles();
    host_.ApplyMonitorImage(grid.MonitorAtPoint(imagePoint, host_.Monitors()));
    ui::ProgramDragAnchor().Clear();
}

}  // namespace tessera::app
