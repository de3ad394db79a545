/*
 * Wraps a tab control whose tabs hold a caption and a caller's LPARAM, painted by onDrawItem or
 * plainly when owner-drawn. Selection notifications become onChanging, which can keep the current
 * tab, and onChange. Mouse moves, button releases and cursor requests over the client area reach
 * callbacks. Captions are read back through a buffer that doubles until the text fits.
 */
#include "ui/controls/tab_control.h"

#include <commctrl.h>
#include <windowsx.h>

namespace tessera::ui {
namespace {

POINT PointOf(LPARAM lParam) {
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

}  // namespace

bool TabControl::Create(HWND parent, RECT bounds, Drawing drawing) {
    // TCS_OWNERDRAWFIXED makes each tab arrive as WM_DRAWITEM, handled by OnDrawItem; System
    // leaves the painting to the platform.
    const DWORD drawingStyle = drawing == Drawing::Owner ? TCS_OWNERDRAWFIXED : 0;
    return CreateControl(WC_TABCONTROLW, L"",
                         WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | drawingStyle, 0, parent,
                         bounds);
}

int TabControl::Insert(int index, const std::wstring& caption, LPARAM data) {
    TCITEMW item{};
    item.mask = TCIF_TEXT | TCIF_PARAM;
    // The control copies the text, so the const_cast only satisfies the struct's type.
    item.pszText = const_cast<wchar_t*>(caption.c_str());
    item.lParam = data;
    return static_cast<int>(
        Send(TCM_INSERTITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)));
}

bool TabControl::Remove(int index) {
    return Send(TCM_DELETEITEM, static_cast<WPARAM>(index)) != FALSE;
}

int TabControl::Count() const {
    return static_cast<int>(Send(TCM_GETITEMCOUNT));
}

// The control cannot tell a caption's length: the buffer grows until the caption fits.
std::wstring TabControl::Caption(int index) const {
    // Example: a 100-character caption fills 63 of 64 places, and 63 + 1 is not below 64. The loop
    // retries with 128, where 101 < 128 returns it.
    for (std::size_t capacity = 64;; capacity *= 2) {
        std::wstring text(capacity, L'\0');
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = text.data();
        item.cchTextMax = static_cast<int>(capacity);
        if (!Send(TCM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item))) {
            return {};
        }
        if (item.pszText != text.data()) return item.pszText;  // the control's own buffer
        // Measured up to the terminator, never past the buffer.
        text.resize(wcsnlen(text.data(), capacity));
        if (text.size() + 1 < capacity) return text;
    }
}

LPARAM TabControl::Data(int index) const {
    TCITEMW item{};
    item.mask = TCIF_PARAM;
    // A failed query gives 0, which looks the same as a stored 0.
    if (!Send(TCM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item))) return 0;
    return item.lParam;
}

int TabControl::Current() const {
    return static_cast<int>(Send(TCM_GETCURSEL));
}

void TabControl::SetCurrent(int index) {
    Send(TCM_SETCURSEL, static_cast<WPARAM>(index));
}

RECT TabControl::ItemRect(int index) const {
    RECT rect{};
    if (!Send(TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect))) {
        return {};
    }
    return rect;
}

int TabControl::HitTest(POINT client) const {
    // The hit-test flags are not read.
    TCHITTESTINFO info{client, 0};
    return static_cast<int>(Send(TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)));
}

RECT TabControl::DisplayArea() const {
    RECT area{};
    GetClientRect(Handle(), &area);
    // FALSE turns the client rectangle into the display area inside it.
    Send(TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    return area;
}

void TabControl::SetPadding(int designWidth, int designHeight) {
    // Both paddings are scaled to the control's DPI and packed as 16-bit words.
    Send(TCM_SETPADDING, 0, MAKELPARAM(Scale(designWidth), Scale(designHeight)));
}

void TabControl::SetImageList(HIMAGELIST images) {
    Send(TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
}

bool TabControl::SetItemImage(int index, int image) {
    TCITEMW item{};
    item.mask = TCIF_IMAGE;
    item.iImage = image;
    // TCIF_IMAGE changes only the image; the caption and data stay as they are.
    return Send(TCM_SETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)) != FALSE;
}

bool TabControl::OnNotify(const NMHDR& header, LRESULT& result) {
    switch (header.code) {
        case TCN_SELCHANGE: return Invoke(onChange);
        case TCN_SELCHANGING:
            // Without onChanging, returning false leaves the notification unanswered here.
            if (!onChanging) return false;
            // Example: onChanging returns false, result becomes TRUE and the tab stays; true gives
            // FALSE and the change goes on.
            result = onChanging() ? FALSE : TRUE;  // TRUE keeps the current tab
            return true;
        default: return false;
    }
}

bool TabControl::OnDrawItem(const DRAWITEMSTRUCT& draw) {
    const OwnerDrawItem item = DescribeItem(draw);
    if (onDrawItem) {
        onDrawItem(item);
    } else {
        // The plain painter reads the caption back from the control on each paint.
        PaintPlainTab(item);
    }
    return true;
}

void TabControl::PaintPlainTab(const OwnerDrawItem& item) const {
    FillRect(item.dc, &item.rect, GetSysColorBrush(COLOR_BTNFACE));
    std::wstring caption = Caption(item.index);
    RECT text = item.rect;
    SetBkMode(item.dc, TRANSPARENT);
    SetTextColor(item.dc, GetSysColor(COLOR_BTNTEXT));
    // DT_NOPREFIX keeps "&" in a caption as text, not an access key.
    DrawTextW(item.dc, caption.c_str(), static_cast<int>(caption.size()), &text,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

std::optional<LRESULT> TabControl::OnOwnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_MOUSEMOVE:
            if (onMouseMove) onMouseMove(PointOf(lParam));
            return std::nullopt;
        case WM_LBUTTONUP: return OnButtonUp(message, wParam, lParam, MouseButton::Left);
        case WM_RBUTTONUP: return OnButtonUp(message, wParam, lParam, MouseButton::Right);
        case WM_MBUTTONUP: return OnButtonUp(message, wParam, lParam, MouseButton::Middle);
        case WM_SETCURSOR:
            // The low word of lParam names the hit-test area.
            return OnSetCursorMessage(reinterpret_cast<HWND>(wParam), LOWORD(lParam));
        default: return std::nullopt;
    }
}

// The control finishes its own handling first: the callback may remove the tab.
std::optional<LRESULT> TabControl::OnButtonUp(UINT message, WPARAM wParam, LPARAM lParam,
                                              MouseButton button) {
    if (!onMouseUp) return std::nullopt;
    const LRESULT result = DefaultProcessing(message, wParam, lParam);
    onMouseUp(PointOf(lParam), button);
    return result;
}

std::optional<LRESULT> TabControl::OnSetCursorMessage(HWND under, UINT hitArea) {
    // Only a request for the control itself over its client area reaches onSetCursor; child
    // windows and borders are left alone.
    if (!onSetCursor || under != Handle() || hitArea != HTCLIENT) return std::nullopt;
    POINT at{};
    // WM_SETCURSOR carries no position, so the cursor is read and converted to client coordinates.
    GetCursorPos(&at);
    ScreenToClient(Handle(), &at);
    if (!onSetCursor(at)) return std::nullopt;
    // TRUE tells the system the cursor is set, which ends further processing.
    return TRUE;
}

}  // namespace tessera::ui
