#include "app/create/image_tabs.h"

#include <commctrl.h>

#include <cwchar>
#include <stdexcept>

#include "core/component_names.h"
#include "core/text/translation.h"
#include "win/imaging/artwork.h"

namespace tessera::app {
namespace {

constexpr int kCaptionInset = 6;  // 96-DPI pixels

// The glyph's margin from the tab's top and right edges: it sits centred vertically.
int GlyphMargin(const RECT& tab, int glyphSize) {
    return ((tab.bottom - tab.top) - glyphSize) / 2;
}

std::wstring TabCaption(const std::wstring& name) {
    return Tr(L"画像 %1", TrailingNumber(name).value_or(0) + 1);
}

}  // namespace

ImageTabs::ImageTabs(ui::Component* owner)
    : owner_(owner), childBase_(L"Panel_ChildBase", owner), pageControl_(L"PageControl1", owner) {}

ImageTabs::~ImageTabs() = default;

bool ImageTabs::Create(HWND parent, int height) {
    if (!childBase_.Create(parent, RECT{0, 0, 0, height}) ||
        !pageControl_.Create(childBase_.Handle(), RECT{}, ui::TabControl::Drawing::Owner)) {
        return false;
    }
    pageControl_.onDrawItem = [this](const ui::OwnerDrawItem& item) { PageControl1DrawTab(item); };
    pageControl_.onChange = [this] {
        ShowActiveSheet();
        if (onChange) onChange();
    };
    pageControl_.onSetCursor = [this](POINT at) {
        if (!InCloseGlyph(at)) return false;
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return true;
    };
    pageControl_.onMouseUp = [this](POINT at, ui::MouseButton button) {
        if (button == ui::MouseButton::Left && InCloseGlyph(at) && onCloseGlyph) onCloseGlyph();
    };
    childBase_.onResize = [this] { Arrange(); };
    Arrange();
    return true;
}

int ImageTabs::NewImageTab() {
    const std::wstring name = owner_->UniqueName(L"TabSheet");
    return AddTab(name, TabCaption(name));
}

int ImageTabs::AddTab(const std::wstring& name, const std::wstring& caption) {
    auto sheet = std::make_unique<ui::Panel>(name, owner_);
    if (!sheet->Create(childBase_.Handle(), RECT{}, WS_EX_CONTROLPARENT))
        throw std::runtime_error("a tab sheet cannot be created");
    const int index = pageControl_.Insert(Count(), caption);
    if (index < 0) throw std::runtime_error("a tab cannot be added");
    pageControl_.SetItemImage(index, 0);
    tabs_.push_back({std::move(sheet), nullptr});
    pageControl_.SetCurrent(index);
    Arrange();
    ShowActiveSheet();
    return index;
}

void ImageTabs::SetPage(int index, std::unique_ptr<TApp_TOOLWallpaperChild> page) {
    Tab& tab = tabs_.at(static_cast<std::size_t>(index));
    tab.sheet->Dock().Add(page->Handle(), ui::Align::Client);
    tab.sheet->Arrange();
    tab.page = std::move(page);
}

TApp_TOOLWallpaperChild* ImageTabs::PageAt(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return tabs_[static_cast<std::size_t>(index)].page.get();
}

// The tab leaves the row and the list before its page and sheet go, so that nothing
// reached while they are destroyed finds them.
void ImageTabs::Remove(int index) {
    if (index < 0 || index >= Count()) return;
    Tab tab = std::move(tabs_[static_cast<std::size_t>(index)]);
    tabs_.erase(tabs_.begin() + index);
    pageControl_.Remove(index);
    if (Count() > 0) pageControl_.SetCurrent(std::min(index, Count() - 1));
    tab.page.reset();
    tab.sheet.reset();
    Arrange();
    ShowActiveSheet();
}

void ImageTabs::ShowActiveSheet() {
    const int active = ActiveIndex();
    for (int i = 0; i < Count(); ++i)
        ShowWindow(tabs_[static_cast<std::size_t>(i)].sheet->Handle(),
                   i == active ? SW_SHOWNA : SW_HIDE);
}

// The tab control overlaps the area by a pixel on the left and the right and two at the
// bottom, so that only its tabs and the sheets' frame show; the sheets cover its display
// area.
void ImageTabs::Arrange() {
    FollowDpi();
    const Size size = childBase_.ClientSize();
    pageControl_.SetBounds({-1, 0, size.width + 2, size.height + 2});
    RECT area = pageControl_.DisplayArea();
    MapWindowPoints(pageControl_.Handle(), childBase_.Handle(), reinterpret_cast<POINT*>(&area), 2);
    for (const Tab& tab : tabs_) {
        SetWindowPos(tab.sheet->Handle(), HWND_TOP, area.left, area.top, area.right - area.left,
                     area.bottom - area.top, SWP_NOACTIVATE);
    }
}

// ImageList_Icon: one image, the close glyph drawn at the size for the tabs' DPI; the tabs
// make room for it.
void ImageTabs::FollowDpi() {
    const int size = win::ArtworkSize(pageControl_.Dpi());
    if (size == glyphSize_) return;
    icons_ = win::LoadArtworkStrip(L"CLOSE_GLYPH", size, 1);
    glyphSize_ = size;
    pageControl_.SetImageList(icons_.get());
}

void ImageTabs::PageControl1DrawTab(const ui::OwnerDrawItem& item) {
    FillRect(item.dc, &item.rect, GetSysColorBrush(COLOR_BTNFACE));
    const std::wstring caption = Caption(item.index);
    RECT text = item.rect;
    text.left += pageControl_.Scale(kCaptionInset);
    text.right -= glyphSize_ + GlyphMargin(item.rect, glyphSize_);
    SetBkMode(item.dc, TRANSPARENT);
    SetTextColor(item.dc, GetSysColor(COLOR_BTNTEXT));
    const win::ScopedSelect font(item.dc, item.font ? item.font : GetStockObject(DEFAULT_GUI_FONT));
    DrawTextW(item.dc, caption.c_str(), static_cast<int>(caption.size()), &text,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    const int margin = GlyphMargin(item.rect, glyphSize_);
    ImageList_Draw(icons_.get(), 0, item.dc, item.rect.right - glyphSize_ - margin,
                   item.rect.top + margin, ILD_TRANSPARENT);
}

// The hot rectangle of the active tab's glyph: its column from the tab's top to bottom.
bool ImageTabs::InCloseGlyph(POINT point) const {
    const int active = ActiveIndex();
    if (active < 0) return false;
    const RECT tab = pageControl_.ItemRect(active);
    const RECT hot{tab.right - glyphSize_ - GlyphMargin(tab, glyphSize_), tab.top, tab.right,
                   tab.bottom};
    return PtInRect(&hot, point) != FALSE;
}

}  // namespace tessera::app
