/*
 * Wraps a static control that reports clicks and can use its own text and background colours,
 * applied in OnControlColor with a solid brush cached by BrushOf. As a link, a mouse move makes it
 * hot. That starts leave tracking and shows a lazily made underlined copy of the plain font until
 * WM_MOUSELEAVE. A font set from outside becomes the plain font and drops the underlined copy.
 */
#include "ui/controls/label.h"

#include <commctrl.h>

#include "win/imaging/bitmap.h"

namespace tessera::ui {
namespace {

DWORD AlignmentStyle(TextAlign align) {
    return align == TextAlign::Center ? SS_CENTER : SS_LEFT;
}

}  // namespace

bool Label::Create(HWND parent, const std::wstring& text, RECT bounds, TextAlign align) {
    return CreateControl(WC_STATICW, text,
                         WS_VISIBLE | SS_NOTIFY | SS_NOPREFIX | AlignmentStyle(align), 0, parent,
                         bounds);
}

void Label::SetAlignment(TextAlign align) {
    // Only the SS_TYPEMASK bits, where SS_LEFT and SS_CENTER live, are replaced; the other styles
    // are kept.
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_STYLE));
    SetWindowLongPtrW(Handle(), GWL_STYLE, (style & ~SS_TYPEMASK) | AlignmentStyle(align));
    InvalidateRect(Handle(), nullptr, TRUE);
}

void Label::SetTextColor(std::optional<Color> color) {
    textColor_ = color;
    InvalidateRect(Handle(), nullptr, TRUE);
}

void Label::SetBackgroundColor(std::optional<Color> color) {
    backgroundColor_ = color;
    InvalidateRect(Handle(), nullptr, TRUE);
}

bool Label::OnCommand(UINT code) {
    switch (code) {
        case STN_CLICKED: return Invoke(onClick);
        case STN_DBLCLK: return Invoke(onDoubleClick);
        default: return false;
    }
}

// Without colours of its own the label looks as the platform draws it.
HBRUSH Label::OnControlColor(HDC dc) {
    if (!textColor_ && !backgroundColor_) return nullptr;
    if (textColor_) ::SetTextColor(dc, win::ResolveColor(*textColor_));
    const COLORREF background =
        win::ResolveColor(backgroundColor_.value_or(kSystemColorFlag | COLOR_BTNFACE));
    SetBkColor(dc, background);
    return BrushOf(background);
}

// A link underlines its own font while hot; a font set from outside (a DPI change)
// becomes the new plain font.
std::optional<LRESULT> Label::OnOwnMessage(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_SETFONT:
            plainFont_ = reinterpret_cast<HFONT>(wParam);
            underlined_.reset();
            hot_ = false;
            return std::nullopt;
        case WM_SETCURSOR:
            if (!link_) return std::nullopt;
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        case WM_MOUSEMOVE:
            if (link_) SetHot(true);
            return std::nullopt;
        case WM_MOUSELEAVE: SetHot(false); return std::nullopt;
        default: return std::nullopt;
    }
}

void Label::SetHot(bool hot) {
    // Further moves over a hot label stop here, so tracking and the font swap happen once per
    // entry.
    if (hot == hot_) return;
    hot_ = hot;
    if (hot) {
        // TME_LEAVE asks for one WM_MOUSELEAVE, which calls SetHot(false).
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, Handle(), 0};
        TrackMouseEvent(&track);
        // Made once per plain font; WM_SETFONT drops it so that it is rebuilt from the new font.
        if (!underlined_) {
            LOGFONTW font{};
            GetObjectW(plainFont_ ? plainFont_ : GetStockObject(DEFAULT_GUI_FONT), sizeof font,
                       &font);
            font.lfUnderline = TRUE;
            underlined_.reset(CreateFontIndirectW(&font));
        }
    }
    // Straight to the control: WM_SETFONT through the subclass would take it as the plain font.
    DefaultProcessing(WM_SETFONT,
                      reinterpret_cast<WPARAM>(hot && underlined_ ? underlined_.get() : plainFont_),
                      TRUE);
}

HBRUSH Label::BrushOf(COLORREF color) {
    // A new brush is made only for a new colour; repeated paints in one colour reuse the cached
    // brush.
    if (!brush_ || brushColor_ != color) {
        brush_.reset(CreateSolidBrush(color));
        brushColor_ = color;
    }
    return brush_.get();
}

}  // namespace tessera::ui
