/*
 * Wraps a LBS_NODATA list box: rows are only a count and selection marks, painted by onDrawItem or
 * as plain fills. The row height is kept in design pixels and applied, scaled, after creation, on
 * SetRowHeight and after a DPI change. SuspendRedraw and ResumeRedraw nest by a counter, and the
 * notifications and WM_CONTEXTMENU become the callbacks.
 */
#include "ui/controls/list_box.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

namespace tessera::ui {
namespace {

void PaintPlainRow(const OwnerDrawItem& item) {
    // With no stored text, a plain row is only a highlight or window fill and the focus rectangle.
    FillRect(item.dc, &item.rect, GetSysColorBrush(item.selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if (item.focused) DrawFocusRect(item.dc, &item.rect);
}

}  // namespace

bool ListBox::Create(HWND parent, RECT bounds) {
    // LBS_NODATA needs LBS_OWNERDRAWFIXED; LBS_NOTIFY makes the control send the selection-change
    // and double-click notifications.
    constexpr DWORD kStyle = WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | LBS_NODATA |
                             LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT | LBS_EXTENDEDSEL |
                             LBS_NOTIFY;
    if (!CreateControl(WC_LISTBOXW, L"", kStyle, WS_EX_CLIENTEDGE, parent, bounds)) return false;
    ApplyRowHeight();
    return true;
}

void ListBox::SetRowHeight(int designPixels) {
    rowDesignHeight_ = designPixels;
    ApplyRowHeight();
}

// The control measured its rows inside CreateWindowEx, before this wrapper was attached.
void ListBox::ApplyRowHeight() {
    Send(LB_SETITEMHEIGHT, 0, MAKELPARAM(Scale(rowDesignHeight_), 0));
}

int ListBox::RowHeight() const {
    return static_cast<int>(Send(LB_GETITEMHEIGHT));
}

bool ListBox::SetCount(int count) {
    const auto result = Send(LB_SETCOUNT, static_cast<WPARAM>(count));
    // LB_ERRSPACE reports that memory ran out; any other result is success.
    return result != LB_ERR && result != LB_ERRSPACE;
}

int ListBox::Count() const {
    return static_cast<int>(Send(LB_GETCOUNT));
}

int ListBox::TopIndex() const {
    return static_cast<int>(Send(LB_GETTOPINDEX));
}

void ListBox::SetTopIndex(int index) {
    Send(LB_SETTOPINDEX, static_cast<WPARAM>(index));
}

int ListBox::Caret() const {
    return Count() > 0 ? static_cast<int>(Send(LB_GETCARETINDEX)) : -1;
}

void ListBox::SetCaret(int index) {
    // FALSE scrolls the caret row until it is fully visible.
    Send(LB_SETCARETINDEX, static_cast<WPARAM>(index), FALSE);
}

std::vector<int> ListBox::SelectedIndices() const {
    // Sized by the selected count; LB_GETSELITEMS copies at most that many, and the vector is
    // trimmed to the number copied, or to none on LB_ERR.
    std::vector<int> indices(static_cast<std::size_t>(std::max(SelectedCount(), 0)));
    if (indices.empty()) return indices;
    const auto copied =
        Send(LB_GETSELITEMS, indices.size(), reinterpret_cast<LPARAM>(indices.data()));
    indices.resize(copied == LB_ERR ? 0 : static_cast<std::size_t>(copied));
    return indices;
}

int ListBox::SelectedCount() const {
    const auto count = Send(LB_GETSELCOUNT);
    return count == LB_ERR ? 0 : static_cast<int>(count);
}

bool ListBox::IsSelected(int index) const {
    // LB_ERR is negative, so a bad index reads as not selected.
    return Send(LB_GETSEL, static_cast<WPARAM>(index)) > 0;
}

void ListBox::Select(int index, bool selected) {
    Send(LB_SETSEL, selected, index);
}

// LB_SELITEMRANGEEX selects from first to last and deselects when they come in reverse;
// equal ends are a single row. (LB_SELITEMRANGE packs the ends into 16 bits.)
void ListBox::SelectRange(int first, int last, bool selected) {
    // Example: SelectRange(7, 3, false) swaps to 3..7 and sends LB_SELITEMRANGEEX(7, 3), whose
    // reversed ends deselect rows 3 to 7.
    if (first > last) std::swap(first, last);
    if (first == last) {
        Select(first, selected);
    } else if (selected) {
        Send(LB_SELITEMRANGEEX, static_cast<WPARAM>(first), last);
    } else {
        Send(LB_SELITEMRANGEEX, static_cast<WPARAM>(last), first);
    }
}

void ListBox::ClearSelection() {
    Send(LB_SETSEL, FALSE, -1);
}

void ListBox::DeleteRow(int index) {
    Send(LB_DELETESTRING, static_cast<WPARAM>(index));
}

void ListBox::SuspendRedraw() {
    // Only the first of nested suspensions turns redrawing off; two suspends and two resumes send
    // FALSE once and TRUE once.
    if (redrawSuspensions_++ == 0) Send(WM_SETREDRAW, FALSE);
}

void ListBox::ResumeRedraw() {
    // An unmatched resume is ignored, so the counter never goes negative.
    if (redrawSuspensions_ == 0 || --redrawSuspensions_ > 0) return;
    Send(WM_SETREDRAW, TRUE);
    // The whole control, frame included, is invalidated and erased to show what changed while
    // redrawing was off.
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

void ListBox::InvalidateRow(int index) {
    const RECT row = ItemRect(index);
    InvalidateRect(Handle(), &row, FALSE);
}

RECT ListBox::ItemRect(int index) const {
    RECT rect{};
    if (Send(LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect)) == LB_ERR)
        return {};
    return rect;
}

// Computed from the fixed row height: LB_ITEMFROMPOINT reports only 16 bits of the index.
int ListBox::HitTest(POINT client) const {
    RECT area{};
    GetClientRect(Handle(), &area);
    const int height = RowHeight();
    if (!PtInRect(&area, client) || height <= 0) return -1;
    // Example: top index 40, rows 20 pixels high and y = 65 give row 40 + 65 / 20 = 43, or -1 when
    // the list has 43 rows or fewer.
    const int row = TopIndex() + client.y / height;
    return row < Count() ? row : -1;
}

bool ListBox::OnCommand(UINT code) {
    switch (code) {
        case LBN_SELCHANGE: return Invoke(onSelChange);
        case LBN_DBLCLK: return Invoke(onDoubleClick);
        default: return false;
    }
}

// An empty list with the focus reports row -1 so that only the focus rectangle is drawn.
bool ListBox::OnDrawItem(const DRAWITEMSTRUCT& draw) {
    const OwnerDrawItem item = DescribeItem(draw);
    if (item.index < 0) {
        if (item.focused) DrawFocusRect(item.dc, &item.rect);
        return true;
    }
    if (onDrawItem) {
        onDrawItem(item);
    } else {
        PaintPlainRow(item);
    }
    return true;
}

std::optional<LRESULT> ListBox::OnOwnMessage(UINT message, WPARAM, LPARAM lParam) {
    switch (message) {
        case WM_CONTEXTMENU:
            if (!onContextMenu) return std::nullopt;
            OnContextMenu(lParam);
            return 0;
        case WM_DPICHANGED_AFTERPARENT: ApplyRowHeight(); return std::nullopt;
        default: return std::nullopt;
    }
}

// From the keyboard (no position) the menu opens at the caret row, or at the corner.
void ListBox::OnContextMenu(LPARAM position) {
    POINT at{GET_X_LPARAM(position), GET_Y_LPARAM(position)};
    if (position == -1) {
        // Without rows Caret gives -1 and row 0 is used; if its rectangle cannot be had it is
        // empty, and the menu opens at the client corner.
        const RECT row = ItemRect(std::max(Caret(), 0));
        at = {row.left, row.bottom};
        ClientToScreen(Handle(), &at);
    }
    onContextMenu(at);
}

}  // namespace tessera::ui
