/*
 * Finds texts that do not fit their controls. For each visible descendant of root, Checker
 * measures the text with the control's own font through DrawTextW's DT_CALCRECT. It compares the
 * result with the room the control leaves, reduced by whatever its ancestors cut off. Misfits are
 * collected in visiting order. SendDpiChange sends a top-level window the messages of a DPI
 * change, so a test can check the fit again afterwards.
 */
#include "support/text_fit.h"

#include <commctrl.h>

#include <algorithm>

#include "support/windows_helpers.h"
#include "win/system/handles.h"

namespace tessera::testing {
namespace {

SIZE Measure(HWND control, const std::wstring& text, UINT format) {
    const win::WindowDc dc(control);
    // A null font means the control draws with the system font, so the stock GUI font is measured
    // instead.
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    const win::ScopedSelect select(dc.get(), font ? font : GetStockObject(DEFAULT_GUI_FONT));
    RECT rect{};
    // DT_SINGLELINE measures one line, so a text too wide for the control fails even where the
    // control could wrap it.
    DrawTextW(dc.get(), text.c_str(), static_cast<int>(text.size()), &rect,
              DT_CALCRECT | DT_SINGLELINE | format);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

SIZE ClientSizeOf(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    // The client rectangle starts at 0,0, so its right and bottom are its width and height.
    return {r.right, r.bottom};
}

class Checker {
public:
    std::vector<TextMisfit> misfits;

    explicit Checker(HWND root) : root_(root) {}

    void Check(HWND window) {
        const std::wstring kind = WindowClassOf(window);
        const auto style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
        // An SS_ICON label has no caption to fit, so it is skipped.
        if (kind == WC_STATICW && (style & SS_TYPEMASK) != SS_ICON) {
            // A label without SS_NOPREFIX shows "&" as the underline of its access key.
            const UINT prefix = (style & SS_NOPREFIX) ? DT_NOPREFIX : 0;
            Fit(window, kind, WindowTextOf(window), prefix, Visible(window, ClientSizeOf(window)));
        } else if (kind == WC_BUTTONW) {
            const SIZE client = Visible(window, ClientSizeOf(window));
            // With SM_CXEDGE 2, edges is 4, so the width loses 8 and the height 4.
            const int edges = 2 * GetSystemMetrics(SM_CXEDGE);
            Fit(window, kind, WindowTextOf(window), 0, {client.cx - 2 * edges, client.cy - edges});
        } else if (kind == WC_COMBOBOXW) {
            CheckCombo(window, style);
        } else if (kind == WC_TABCONTROLW) {
            CheckTabs(window, style);
        } else if (kind == STATUSCLASSNAMEW) {
            // The parts' own texts are not read; a fixed Japanese sample in the bar's font checks
            // that the bar is tall enough for one line.
            Fit(window, kind, L"壁紙", DT_NOPREFIX, ClientSizeOf(window));
        }
    }

private:
    // The part of the control its ancestors leave visible: a control pushed out of a
    // panel that is too small is cut as much as a text too long for it.
    SIZE Visible(HWND window, SIZE size) const {
        // Starts as the control's screen rectangle and is narrowed by each ancestor's client area,
        // mapped to screen coordinates, up to and including root.
        RECT visible{};
        GetWindowRect(window, &visible);
        for (HWND parent = GetParent(window); parent; parent = GetParent(parent)) {
            RECT client{};
            GetClientRect(parent, &client);
            MapWindowPoints(parent, nullptr, reinterpret_cast<POINT*>(&client), 2);
            IntersectRect(&visible, &visible, &client);
            if (parent == root_) break;
        }
        RECT own{};
        GetWindowRect(window, &own);
        // A control 100 wide whose parent's client area ends 30 pixels before the control's right
        // edge has cutX 30, so its room shrinks by 30. A control cut off entirely has nothing
        // left, and any text misfits.
        const LONG cutX = (own.right - own.left) - (visible.right - visible.left);
        const LONG cutY = (own.bottom - own.top) - (visible.bottom - visible.top);
        return {size.cx - cutX, size.cy - cutY};
    }

    void Fit(HWND window, const std::wstring& kind, const std::wstring& text, UINT format,
             SIZE available) {
        // Empty texts are never misfits.
        if (text.empty()) return;
        const SIZE needed = Measure(window, text, format);
        // Too wide or too tall, either is enough.
        if (needed.cx > available.cx || needed.cy > available.cy)
            misfits.push_back({kind, text, needed, available});
    }

    // Every entry must fit the selection field; an owner-drawn list shows a swatch as wide
    // as an entry is high before the text.
    void CheckCombo(HWND combo, DWORD style) {
        COMBOBOXINFO info{sizeof info};
        if (!GetComboBoxInfo(combo, &info)) return;
        SIZE available = Visible(
            combo, {info.rcItem.right - info.rcItem.left, info.rcItem.bottom - info.rcItem.top});
        // An item height of 16 on a 120-wide field leaves 104 for the text.
        if (style & CBS_OWNERDRAWFIXED)
            available.cx -= static_cast<LONG>(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0));
        const auto count = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            const auto length = SendMessageW(combo, CB_GETLBTEXTLEN, i, 0);
            // A negative length such as CB_ERR gives a one-character buffer, and the text becomes
            // empty, which Fit ignores.
            std::wstring text(static_cast<std::size_t>(std::max<LRESULT>(length, 0)) + 1, L'\0');
            SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
            text.resize(wcslen(text.c_str()));
            Fit(combo, WC_COMBOBOXW, text, DT_NOPREFIX, available);
        }
    }

    // An owner-drawn tab also shows its image (the close glyph) beside the caption.
    void CheckTabs(HWND tabs, DWORD style) {
        int imageWidth = 0, imageHeight = 0;
        // Without an image list both sizes stay 0. The image width is taken off only for
        // owner-drawn tabs.
        if (auto images = reinterpret_cast<HIMAGELIST>(SendMessageW(tabs, TCM_GETIMAGELIST, 0, 0)))
            ImageList_GetIconSize(images, &imageWidth, &imageHeight);
        const auto count = static_cast<int>(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            wchar_t caption[256] = {};
            TCITEMW item{};
            item.mask = TCIF_TEXT;
            item.pszText = caption;
            item.cchTextMax = 256;
            SendMessageW(tabs, TCM_GETITEMW, i, reinterpret_cast<LPARAM>(&item));
            RECT rect{};
            SendMessageW(tabs, TCM_GETITEMRECT, i, reinterpret_cast<LPARAM>(&rect));
            SIZE available{rect.right - rect.left, rect.bottom - rect.top};
            if (style & TCS_OWNERDRAWFIXED) available.cx -= imageWidth;
            Fit(tabs, WC_TABCONTROLW, item.pszText, DT_NOPREFIX, available);
        }
    }

    HWND root_;
};

BOOL CALLBACK CheckChild(HWND child, LPARAM checker) {
    // EnumChildWindows visits every descendant, not only direct children. The root itself is not
    // checked.
    if (IsWindowVisible(child)) reinterpret_cast<Checker*>(checker)->Check(child);
    return TRUE;
}

BOOL CALLBACK SendAfterParent(HWND child, LPARAM) {
    // Sent to each descendant only after the top-level window has handled WM_DPICHANGED.
    SendMessageW(child, WM_DPICHANGED_AFTERPARENT, 0, 0);
    return TRUE;
}

}  // namespace

std::vector<TextMisfit> MisfitTexts(HWND root) {
    Checker checker(root);
    EnumChildWindows(root, &CheckChild, reinterpret_cast<LPARAM>(&checker));
    return checker.misfits;
}

void SendDpiChange(HWND topLevel, UINT oldDpi, UINT newDpi) {
    RECT bounds{};
    GetWindowRect(topLevel, &bounds);
    const auto scale = [&](LONG length) {
        // A width of 800 going from 96 to 144 DPI becomes 1200.
        return MulDiv(length, static_cast<int>(newDpi), static_cast<int>(oldDpi));
    };
    // The suggested rectangle keeps the top-left corner and scales the size.
    RECT suggested{bounds.left, bounds.top, bounds.left + scale(bounds.right - bounds.left),
                   bounds.top + scale(bounds.bottom - bounds.top)};
    // Both halves of wParam carry the new DPI, for x and y.
    SendMessageW(topLevel, WM_DPICHANGED, MAKEWPARAM(newDpi, newDpi),
                 reinterpret_cast<LPARAM>(&suggested));
    EnumChildWindows(topLevel, &SendAfterParent, 0);
}

std::ostream& operator<<(std::ostream& out, const TextMisfit& misfit) {
    const auto narrow = [](const std::wstring& text) {
        const int length =
            WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
        // Length -1 counts the terminator, which the resize drops. The minimum of 1 keeps that
        // resize valid when the conversion returns 0.
        std::string bytes(static_cast<std::size_t>(std::max(length, 1)), '\0');
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, bytes.data(), length, nullptr, nullptr);
        bytes.resize(bytes.size() - 1);
        return bytes;
    };
    return out << narrow(misfit.windowClass) << " \"" << narrow(misfit.text) << "\" needs "
               << misfit.needed.cx << "x" << misfit.needed.cy << ", has " << misfit.available.cx
               << "x" << misfit.available.cy;
}

}  // namespace tessera::testing
