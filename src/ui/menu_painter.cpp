#include "ui/menu_painter.h"

#include <algorithm>
#include <string_view>

#include "ui/menu.h"
#include "win/desktop/dpi.h"
#include "win/imaging/artwork.h"
#include "win/system/windows_version.h"
#include "win/text/escaped_ansi.h"

namespace tessera::ui {

HFONT CreateMenuFont(bool bold, UINT dpi) {
    NONCLIENTMETRICSW metrics = win::NonClientMetricsForDpi(dpi);
    if (bold) metrics.lfMenuFont.lfWeight = FW_BOLD;
    return CreateFontIndirectW(&metrics.lfMenuFont);
}

namespace {

constexpr char kEscapedDollar[] = "$0024";
constexpr int kCaptionGap = 2;  // between the mark's square and the caption
constexpr wchar_t kShortcutGap[] = L"    ";

using IsThemeActiveFunction = BOOL(WINAPI*)();

// Visual styles are asked of uxtheme.dll, which exists from Windows XP (NT 5.1) on.
bool VisualStylesActive() {
    static const win::UniqueModule uxtheme = [] {
        const win::WindowsVersion version = win::GetWindowsVersion();
        const bool known = version.major > 5 || (version.major == 5 && version.minor >= 1);
        return win::UniqueModule(known ? LoadLibraryW(L"uxtheme.dll") : nullptr);
    }();
    if (!uxtheme) return false;
    const auto isThemeActive = reinterpret_cast<IsThemeActiveFunction>(
        reinterpret_cast<void*>(GetProcAddress(uxtheme.get(), "IsThemeActive")));
    return isThemeActive && isThemeActive();
}

std::wstring ShortcutOf(const MenuItem& item) {
    return item.action && !item.topLevel ? item.action->ShortcutText() : std::wstring();
}

// WM_MEASUREITEM does not tell the state; the menu does (GetMenuState fails with all bits).
bool IsDefault(const MenuItem& item) {
    const UINT state = GetMenuState(item.parent, item.position, MF_BYPOSITION);
    return state != static_cast<UINT>(-1) && (state & MF_DEFAULT) != 0;
}

// The caption with its access key shown plainly: "&&" is an "&", a lone "&" goes.
std::wstring WithoutPrefix(const std::wstring& caption) {
    std::wstring text;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == L'&' && ++i == caption.size()) break;
        text.push_back(caption[i]);
    }
    return text;
}

// The access key is underlined only while the keyboard is in use, as the system asks. The
// prefix is taken out here rather than by DT_HIDEPREFIX, which not every GDI honours.
void DrawCaption(HDC dc, const std::wstring& caption, RECT& rect, UINT format, UINT state) {
    const bool hideKey = (state & ODS_NOACCEL) != 0;
    const std::wstring text = hideKey ? WithoutPrefix(caption) : caption;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect,
              format | (hideKey ? DT_NOPREFIX : 0));
}

}  // namespace

// The narrow form of the caption keeps its own dollar signs, so that the escapes it
// carries are read back as characters.
std::wstring MenuCaptionText(const std::wstring& caption) {
    if (caption.find(L'$') == std::wstring::npos) return caption;
    const std::string narrow = win::WideToEscapedAnsi(caption);
    const std::string_view escapedDollar = kEscapedDollar;
    std::string unescaped;
    for (std::size_t i = 0; i < narrow.size();) {
        if (narrow.compare(i, escapedDollar.size(), escapedDollar) == 0) {
            unescaped += '$';
            i += escapedDollar.size();
        } else {
            unescaped += narrow[i++];
        }
    }
    return win::EscapedAnsiToWide(unescaped);
}

// An item of the bar gets a margin; any other item the square of its mark at the left and
// a check mark's width at the right, where the shortcut ends.
void MenuPainter::Measure(MEASUREITEMSTRUCT& measure, const MenuItem& item, HDC dc,
                          UINT dpi) const {
    std::wstring text = MenuCaptionText(item.Caption());
    if (const std::wstring shortcut = ShortcutOf(item); !shortcut.empty())
        text += kShortcutGap + shortcut;
    const win::UniqueFont font(CreateMenuFont(IsDefault(item), dpi));
    SIZE extent{};
    {
        const win::ScopedSelect select(dc, font.get());
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    }
    const int height = std::max(win::SystemMetricForDpi(SM_CYMENU, dpi),
                                static_cast<int>(extent.cy) + win::ScaleToDpi(4, dpi));
    const int extra = item.topLevel
                          ? win::ScaleToDpi(8, dpi)
                          : height + kCaptionGap + win::SystemMetricForDpi(SM_CXMENUCHECK, dpi);
    measure.itemHeight = static_cast<UINT>(height);
    measure.itemWidth = static_cast<UINT>(extent.cx + extra);
}

void MenuPainter::Draw(const DRAWITEMSTRUCT& draw, const MenuItem& item, UINT dpi) const {
    if (item.topLevel) return DrawBarItem(draw, MenuCaptionText(item.Caption()), dpi);
    DrawItem(draw, item, dpi);
}

// The bar takes its own colour where visual styles give it one; a bar item is grey also
// while its window is inactive.
void MenuPainter::DrawBarItem(const DRAWITEMSTRUCT& draw, const std::wstring& caption,
                              UINT dpi) const {
    const UINT state = draw.itemState;
    const bool selected = (state & (ODS_SELECTED | ODS_HOTLIGHT)) != 0;
    const bool grey = (state & (ODS_DISABLED | ODS_GRAYED | ODS_INACTIVE)) != 0;
    const int background = selected               ? COLOR_HIGHLIGHT
                           : VisualStylesActive() ? COLOR_MENUBAR
                                                  : COLOR_MENU;
    RECT rect = draw.rcItem;
    FillRect(draw.hDC, &rect, GetSysColorBrush(background));
    SetBkMode(draw.hDC, TRANSPARENT);
    SetTextColor(draw.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT
                                       : grey   ? COLOR_GRAYTEXT
                                                : COLOR_MENUTEXT));
    const win::UniqueFont font(CreateMenuFont(false, dpi));
    const win::ScopedSelect select(draw.hDC, font.get());
    DrawCaption(draw.hDC, caption, rect, DT_SINGLELINE | DT_CENTER | DT_VCENTER, state);
}

// The mark is the caption's colour, so that it follows the highlight and the grey.
void MenuPainter::DrawItem(const DRAWITEMSTRUCT& draw, const MenuItem& item, UINT dpi) const {
    const UINT state = draw.itemState;
    const bool selected = (state & (ODS_SELECTED | ODS_FOCUS | ODS_HOTLIGHT)) != 0;
    const bool grey = (state & (ODS_DISABLED | ODS_GRAYED)) != 0;
    const HDC dc = draw.hDC;
    const RECT rect = draw.rcItem;
    FillRect(dc, &rect, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_MENU));
    const COLORREF textColor = GetSysColor(selected ? COLOR_HIGHLIGHTTEXT
                                           : grey   ? COLOR_GRAYTEXT
                                                    : COLOR_MENUTEXT);
    const int square = rect.bottom - rect.top;
    if (state & ODS_CHECKED) {
        const int size = win::ArtworkSize(dpi);
        const int inset = (square - size) / 2;
        const Marks& marks = MarksAt(size);
        win::DrawTintedMark(dc, {rect.left + inset, rect.top + inset},
                            (item.IsRadio() ? marks.radio : marks.check).get(), textColor);
    }
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, textColor);
    RECT text{rect.left + square + kCaptionGap, rect.top, rect.right, rect.bottom};
    {
        const win::UniqueFont captionFont(CreateMenuFont((state & ODS_DEFAULT) != 0, dpi));
        const win::ScopedSelect select(dc, captionFont.get());
        DrawCaption(dc, MenuCaptionText(item.Caption()), text, DT_SINGLELINE | DT_VCENTER, state);
    }
    const std::wstring shortcut = ShortcutOf(item);
    if (shortcut.empty()) return;
    const win::UniqueFont shortcutFont(CreateMenuFont(false, dpi));
    const win::ScopedSelect select(dc, shortcutFont.get());
    text.right -= win::SystemMetricForDpi(SM_CXMENUCHECK, dpi);
    DrawTextW(dc, shortcut.c_str(), static_cast<int>(shortcut.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX);
}

const MenuPainter::Marks& MenuPainter::MarksAt(int size) const {
    auto found = marks_.find(size);
    if (found != marks_.end()) return found->second;
    Marks marks{win::LoadArtwork(L"MENU_CHECK", size), win::LoadArtwork(L"MENU_RADIO", size)};
    return marks_.emplace(size, std::move(marks)).first->second;
}

}  // namespace tessera::ui
