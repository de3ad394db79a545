#include "app/create/program_entry_painter.h"

#include "ui/menu.h"
#include "win/desktop/dpi.h"
#include "win/files/file_kind.h"
#include "win/imaging/icons.h"
#include "win/system/handles.h"

namespace tessera::app {
namespace {

constexpr int kCaptionGap = 2;

}  // namespace

// The whole rectangle takes the background; the icon keeps the menu colour it was drawn
// on, also on the highlight.
void ProgramEntryPainter::Draw(const DRAWITEMSTRUCT& draw, const std::wstring& path,
                               const std::wstring& caption, UINT dpi) const {
    const bool selected = (draw.itemState & ODS_SELECTED) != 0;
    const int background = selected ? COLOR_HIGHLIGHT : COLOR_MENU;
    const int text = selected            ? COLOR_HIGHLIGHTTEXT
                     : win::IsFile(path) ? COLOR_MENUTEXT
                                         : COLOR_GRAYTEXT;
    const HDC dc = draw.hDC;
    const RECT& rect = draw.rcItem;
    FillRect(dc, &rect, GetSysColorBrush(background));
    const int square = rect.bottom - rect.top;
    const win::Bitmap& icon = IconOf(path, win::SystemMetricForDpi(SM_CXSMICON, dpi));
    BitBlt(dc, rect.left + (square - icon.Width()) / 2, rect.top + (square - icon.Height()) / 2,
           icon.Width(), icon.Height(), icon.Dc(), 0, 0, SRCCOPY);
    win::UniqueFont font(ui::CreateMenuFont(false, dpi));
    win::ScopedSelect select(dc, font.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(text));
    RECT textRect{rect.left + square + kCaptionGap, rect.top, rect.right, rect.bottom};
    DrawTextW(dc, caption.c_str(), -1, &textRect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

// The shell's icon at the large size on the menu colour, reduced smoothly to the small
// size of the menu's DPI once per path and size.
const win::Bitmap& ProgramEntryPainter::IconOf(const std::wstring& path, int size) const {
    const auto key = std::make_pair(path, size);
    auto found = icons_.find(key);
    if (found != icons_.end()) return found->second;
    return icons_.emplace(key, win::ScaledFileIcon(path, {size, size}, GetSysColor(COLOR_MENU)))
        .first->second;
}

}  // namespace tessera::app
