#include "app/create/menu_painter.h"

#include <stdexcept>
#include <string_view>

#include "win/system/windows_version.h"
#include "win/text/escaped_ansi.h"

namespace tessera::app {
namespace {

constexpr int kMarkSize = 16;
constexpr char kEscapedDollar[] = "$0024";

HBITMAP LoadMark(const wchar_t* name) {
    auto* bitmap = static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!bitmap) throw std::runtime_error("a menu mark cannot be loaded");
    return bitmap;
}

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

MenuPainter::MenuPainter()
    : check_(LoadMark(L"Menu_Check")),
      checkMask_(LoadMark(L"MENU_CheckMask")),
      radio_(LoadMark(L"Menu_Radio")),
      radioMask_(LoadMark(L"MENU_RADIOMASK")) {}

void MenuPainter::Draw(const DRAWITEMSTRUCT& draw, const ui::MenuItem& item) const {
    const std::wstring caption = MenuCaptionText(item.Caption());
    if (item.topLevel) return DrawBarItem(draw, caption);
    DrawItem(draw, item);
}

void MenuPainter::DrawBarItem(const DRAWITEMSTRUCT& draw, const std::wstring& caption) const {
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
    const win::UniqueFont font(ui::CreateMenuFont(false));
    const win::ScopedSelect select(draw.hDC, font.get());
    DrawTextW(draw.hDC, caption.c_str(), static_cast<int>(caption.size()), &rect,
              DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}

void MenuPainter::DrawItem(const DRAWITEMSTRUCT& draw, const ui::MenuItem& item) const {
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
        const int inset = (square - kMarkSize) / 2;
        DrawMark(dc, {rect.left + inset, rect.top + inset}, item.IsRadio(), textColor);
    }
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, textColor);
    const win::UniqueFont captionFont(ui::CreateMenuFont((state & ODS_DEFAULT) != 0));
    RECT text{rect.left + square + 2, rect.top, rect.right, rect.bottom};
    {
        const win::ScopedSelect select(dc, captionFont.get());
        const std::wstring caption = MenuCaptionText(item.Caption());
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
                  DT_SINGLELINE | DT_VCENTER);
    }
    const std::wstring shortcut = item.action ? item.action->ShortcutText() : std::wstring();
    if (shortcut.empty()) return;
    const win::UniqueFont shortcutFont(ui::CreateMenuFont(false));
    const win::ScopedSelect select(dc, shortcutFont.get());
    text.right -= GetSystemMetrics(SM_CXMENUCHECK);
    DrawTextW(dc, shortcut.c_str(), static_cast<int>(shortcut.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX);
}

// The mark's black pixels clear the screen (AND); the mask's white pixels then let the
// text colour in (OR), so the mark takes the colour of the caption.
void MenuPainter::DrawMark(HDC dc, POINT at, bool radio, COLORREF color) const {
    const win::UniqueMemoryDc source(CreateCompatibleDC(dc));
    const win::UniqueMemoryDc tinted(CreateCompatibleDC(dc));
    const win::UniqueBitmap tint(CreateCompatibleBitmap(dc, kMarkSize, kMarkSize));
    if (!source || !tinted || !tint) return;
    const win::ScopedSelect tintSelect(tinted.get(), tint.get());
    const win::UniqueBrush brush(CreateSolidBrush(color));
    const RECT whole{0, 0, kMarkSize, kMarkSize};
    FillRect(tinted.get(), &whole, brush.get());
    {
        const win::ScopedSelect mark(source.get(), (radio ? radio_ : check_).get());
        BitBlt(dc, at.x, at.y, kMarkSize, kMarkSize, source.get(), 0, 0, SRCAND);
    }
    const win::ScopedSelect mask(source.get(), (radio ? radioMask_ : checkMask_).get());
    BitBlt(tinted.get(), 0, 0, kMarkSize, kMarkSize, source.get(), 0, 0, SRCAND);
    BitBlt(dc, at.x, at.y, kMarkSize, kMarkSize, tinted.get(), 0, 0, SRCPAINT);
}

}  // namespace tessera::app
