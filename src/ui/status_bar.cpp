/*
 * Wraps a common-controls status bar with a single owner-drawn part. Its text is activity, else
 * hint, else standing. Each setter invalidates the bar only when its own text changes, and Draw
 * paints whatever Text() yields when the parent forwards WM_DRAWITEM. FitToFont resizes the bar's
 * height to its font.
 */
#include "ui/status_bar.h"

#include <commctrl.h>

#include "win/desktop/dpi.h"
#include "win/system/last_error.h"

namespace tessera::ui {

StatusBar::StatusBar(std::wstring name, Component* owner, HWND parent, UINT controlId)
    : Component(std::move(name), owner) {
    // The bar neither aligns nor resizes itself, so its owner positions it; it starts one menu
    // line plus 4 pixels high until FitToFont runs.
    bar_.reset(
        CreateWindowExW(0, STATUSCLASSNAMEW, L"",
                        WS_CHILD | WS_VISIBLE | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NOMOVEY, 0,
                        0, 0, GetSystemMetrics(SM_CYMENU) + 4, parent,
                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(controlId)),
                        GetModuleHandleW(nullptr), nullptr));
    // Construction throws with the last Windows error if the window cannot be created.
    if (!bar_) win::ThrowLastError("CreateWindowEx(msctls_statusbar32)");
    int right = -1;
    // A right edge of -1 stretches the only part to the bar's right end.
    SendMessageW(bar_.get(), SB_SETPARTS, 1, reinterpret_cast<LPARAM>(&right));
    // SBT_OWNERDRAW makes the part send WM_DRAWITEM to the parent instead of drawing the text
    // itself.
    SendMessageW(bar_.get(), SB_SETTEXTW, SBT_OWNERDRAW, 0);
}

namespace {

constexpr int kTextMargin = 4;  // above and below the text, 96-DPI pixels

}  // namespace

void StatusBar::FitToFont() {
    const HWND bar = bar_.get();
    const win::WindowDc dc(bar);
    HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageW(bar, WM_GETFONT, 0, 0));
    const win::ScopedSelect select(dc.get(), font ? font : GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc.get(), &metrics);
    // Example: a 16-pixel font with the margin scaled to 6 pixels gives 16 + 2 × 6 = 28.
    const int height = metrics.tmHeight + 2 * win::ScaleToDpi(kTextMargin, win::DpiOfWindow(bar));
    RECT r{};
    GetWindowRect(bar, &r);
    // Only the height changes; the current width and position are kept.
    SetWindowPos(bar, nullptr, 0, 0, r.right - r.left, height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void StatusBar::SetHint(const std::wstring& hint) {
    // Repeating the same text causes no repaint.
    if (hint == hint_) return;
    hint_ = hint;
    InvalidateRect(bar_.get(), nullptr, TRUE);
}

void StatusBar::SetActivity(const std::wstring& activity) {
    if (activity == activity_) return;
    activity_ = activity;
    InvalidateRect(bar_.get(), nullptr, TRUE);
}

void StatusBar::SetStanding(const std::wstring& standing) {
    if (standing == standing_) return;
    standing_ = standing;
    InvalidateRect(bar_.get(), nullptr, TRUE);
}

void StatusBar::Draw(const DRAWITEMSTRUCT& draw) const {
    RECT rect = draw.rcItem;
    rect.left += 2;
    SetBkMode(draw.hDC, TRANSPARENT);
    SetTextColor(draw.hDC, GetSysColor(COLOR_BTNTEXT));
    HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageW(bar_.get(), WM_GETFONT, 0, 0));
    // The bar's own font is used when it has one, otherwise the stock GUI font, as in FitToFont,
    // so the drawn line matches the fitted height.
    const win::ScopedSelect select(draw.hDC, font ? font : GetStockObject(DEFAULT_GUI_FONT));
    const std::wstring& text = Text();
    DrawTextW(draw.hDC, text.c_str(), static_cast<int>(text.size()), &rect,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

}  // namespace tessera::ui
