#pragma once
// The tab area of the creation page (Panel_ChildBase) with its row of tabs (PageControl1):
// one tab sheet per opened image, holding that image's page. The tabs are owner-drawn with
// a close glyph at their right end; releasing the mouse over the active tab's glyph asks
// to close it.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/create/image_page.h"
#include "ui/controls/tab_control.h"
#include "ui/panel.h"
#include "win/system/handles.h"

namespace tessera::app {

class ImageTabs {
public:
    explicit ImageTabs(ui::Component* owner);
    ~ImageTabs();
    bool Create(HWND parent, int height);

    ui::Panel& Area() { return childBase_; }
    ui::TabControl& PageControl() { return pageControl_; }
    int Count() const { return static_cast<int>(tabs_.size()); }
    int ActiveIndex() const { return pageControl_.Current(); }
    std::wstring Caption(int index) const { return pageControl_.Caption(index); }
    const ui::Panel& Sheet(int index) const { return *tabs_.at(index).sheet; }

    // Appends a tab "TabSheet_<N>" captioned "画像 <N + 1>", with the smallest N no component
    // of the program is named after, and makes it the active tab.
    int NewImageTab();
    // Appends a tab with its own name and caption and makes it the active tab.
    int AddTab(const std::wstring& name, const std::wstring& caption);
    // Docks the image page into the tab's sheet; the tab owns it from then on.
    void SetPage(int index, std::unique_ptr<TApp_TOOLWallpaperChild> page);
    TApp_TOOLWallpaperChild* PageAt(int index) const;
    // Frees the tab's page and sheet; the next tab, or else the previous one, becomes active.
    void Remove(int index);
    // Shows the sheet of the active tab only.
    void ShowActiveSheet();

    std::function<void()> onChange;      // the user chose another tab
    std::function<void()> onCloseGlyph;  // released over the active tab's close glyph
    int GlyphSize() const { return glyphSize_; }

private:
    struct Tab {
        std::unique_ptr<ui::Panel> sheet;
        std::unique_ptr<TApp_TOOLWallpaperChild> page;
    };
    void Arrange();
    void FollowDpi();
    void PageControl1DrawTab(const ui::OwnerDrawItem& item);
    bool InCloseGlyph(POINT point) const;

    ui::Component* owner_;
    ui::Panel childBase_;
    ui::TabControl pageControl_;
    win::UniqueImageList icons_;  // ImageList_Icon: the close glyph
    int glyphSize_ = 0;
    std::vector<Tab> tabs_;
};

}  // namespace tessera::app
