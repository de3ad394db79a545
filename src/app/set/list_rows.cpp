/*
 * Paints one owner-drawn list row: it fills the background, picks the text colour from the
 * selection and from whether the entry is unreadable or names no file, and draws the text in the
 * control's font. For the current entry it uses a bold copy of that font, which BoldOf caches. It
 * draws the focus rectangle last.
 */
#include "app/set/list_rows.h"

#include "app/set/file_paths.h"
#include "win/files/file_kind.h"

namespace tessera::app {
namespace {

// Gap, in logical units, between the row's left edge and its text.
constexpr int kTextIndent = 2;

}  // namespace

// Made once per control font, not once per row.
HFONT ListRowPainter::BoldOf(HFONT font) {
    if (bold_ && boldBase_ == font) return bold_.get();
    LOGFONTW face{};
    // A null font means the stock GUI font; if its LOGFONT cannot be read, the row is drawn in the
    // plain font instead of bold.
    if (!GetObjectW(font ? font : GetStockObject(DEFAULT_GUI_FONT), sizeof face, &face))
        return font;
    face.lfWeight = FW_BOLD;
    bold_.reset(CreateFontIndirectW(&face));
    // The requested handle is kept, so the next call with the same font returns bold_ without
    // creating another.
    boldBase_ = font;
    // If CreateFontIndirectW fails, the plain font is used.
    return bold_ ? bold_.get() : font;
}

// Only the visible rows are painted, each with one look-up of its file.
void ListRowPainter::Paint(const ui::OwnerDrawItem& item, const std::wstring& entry, bool current,
                           bool unreadable) {
    FillRect(item.dc, &item.rect, GetSysColorBrush(item.selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    int textColor = item.selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT;
    // Grey wins even on a selected row, replacing the highlight-text colour.
    if (unreadable || !win::IsFile(entry)) textColor = COLOR_GRAYTEXT;
    SetTextColor(item.dc, GetSysColor(textColor));
    SetBkMode(item.dc, TRANSPARENT);
    const HFONT plain =
        item.font ? item.font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    const win::ScopedSelect font(item.dc, current ? BoldOf(plain) : plain);
    RECT text = item.rect;
    text.left += kTextIndent;
    DrawTextW(item.dc, entry.c_str(), static_cast<int>(entry.size()), &text,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (item.focused) DrawFocusRect(item.dc, &item.rect);
}

}  // namespace tessera::app
