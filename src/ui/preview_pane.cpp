/*
 * Builds a preview pane as a panel holding the framed host, the caption label and the icon, and
 * lays these out on each resize. Layout gives the host all the space above one caption line, which
 * sits bottomSpace scaled design pixels above the bottom. It centres the icon and the text
 * vertically in that line.
 */
#include "ui/preview_pane.h"

#include <algorithm>

#include "win/imaging/artwork.h"
#include "win/system/handles.h"

namespace tessera::ui {
PreviewPane::PreviewPane(const std::wstring& role, Component* owner)
    : Panel(L"Panel_" + role + L"Base", owner),
      host_(L"Panel_" + role, this, L"Grid_" + role),
      caption_(L"Label_" + role, this),
      icon_(L"Image_" + role + L"Icon", this) {}

bool PreviewPane::Create(HWND parent, const wchar_t* icon, const std::wstring& caption,
                         int bottomSpace) {
    bottomSpace_ = bottomSpace;
    iconName_ = icon;
    // Creation stops at the first part that fails. Each part starts at empty bounds because Layout
    // places it afterwards.
    if (!Panel::Create(parent, RECT{}) || !host_.Create(Handle()) ||
        !caption_.Create(Handle(), caption, RECT{}, TextAlign::Center) ||
        !icon_.Create(Handle(), nullptr, RECT{})) {
        return false;
    }
    onResize = [this] { Layout(); };
    Layout();
    return true;
}

// The caption line is as high as the icon or the text, whichever is higher.
void PreviewPane::Layout() {
    const Size size = ClientSize();
    const int iconSize = win::ArtworkSize(Dpi());
    // The icon is loaded again only when the DPI yields a new artwork size; iconSize_ starts at 0,
    // so the first Layout always loads it.
    if (iconSize != iconSize_) {
        icon_.SetIcon(win::ProgramIcon(iconName_, iconSize));
        iconSize_ = iconSize;
    }
    TEXTMETRICW metrics{};
    {
        const win::WindowDc dc(caption_.Handle());
        const HFONT font = caption_.Font();
        const win::ScopedSelect select(dc.get(), font ? font : GetStockObject(DEFAULT_GUI_FONT));
        GetTextMetricsW(dc.get(), &metrics);
    }
    const int line = std::max<int>(iconSize, metrics.tmHeight);
    const int lineTop = std::max(0, size.height - Scale(bottomSpace_) - line);
    host_.SetBounds({0, 0, size.width, lineTop});
    icon_.SetBounds(
        {0, lineTop + (line - iconSize) / 2, iconSize, lineTop + (line + iconSize) / 2});
    caption_.SetBounds({iconSize, lineTop + (line - metrics.tmHeight) / 2, size.width,
                        lineTop + (line + metrics.tmHeight) / 2});
}

}  // namespace tessera::ui
