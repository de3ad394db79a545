/*
 * Paints owner-drawn menu items. Draw picks the item's DPI and sends menu-bar items to DrawBarItem
 * and all other items to DrawItem. Both fill the item's rectangle in system colours chosen from
 * its draw state. Captions go through MenuCaptionText so that escaped characters show as
 * themselves. Check and radio marks come from MarksAt, which loads both bitmaps for a size once
 * and keeps them in marks_ for later draws at that size.
 */
#include "app/create/menu_painter.h"

#include <string_view>

#include "win/desktop/dpi.h"
#include "win/imaging/artwork.h"
#include "win/system/windows_version.h"
#include "win/text/escaped_ansi.h"

namespace tessera::app {
namespace {

// The escape that the loop in MenuCaptionText turns back into a plain '$' before the narrow text
// is widened again.
constexpr char kEscapedDollar[] = "$0024";

using IsThemeActiveFunction = BOOL(WINAPI*)();

// Visual styles are asked of uxtheme.dll, which exists from Windows XP (NT 5.1) on.
bool VisualStylesActive() {
    // Loaded on the first call and kept for the life of the process; on a version below 5.1 no
    // module is stored, so every call then answers false.
    static const win::UniqueModule uxtheme = [] {
        const win::WindowsVersion version = win::GetWindowsVersion();
        const bool known = version.major > 5 || (version.major == 5 && version.minor >= 1);
        return win::UniqueModule(known ? LoadLibraryW(L"uxtheme.dll") : nullptr);
    }();
    if (!uxtheme) return false;
    // The export is looked up on each call, and a missing export counts as visual styles not being
    // active.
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
    // Example: a narrow form "a$0024b" becomes "a$b" here, and every other byte is copied as it
    // stands.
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

void MenuPainter::Draw(const DRAWITEMSTRUCT& draw, const ui::MenuItem& item) const {
    // An item not attached to a menu is drawn at the design DPI.
    const UINT dpi = item.menu ? item.menu->Dpi() : win::kDesignDpi;
    const std::wstring caption = MenuCaptionText(item.Caption());
    if (item.topLevel) return DrawBarItem(draw, caption, dpi);
    DrawItem(draw, item, dpi);
}

void MenuPainter::DrawBarItem(const DRAWITEMSTRUCT& draw, const std::wstring& caption,
                              UINT dpi) const {
    const UINT state = draw.itemState;
    const bool selected = (state & (ODS_SELECTED | ODS_HOTLIGHT)) != 0;
    const bool grey = (state & (ODS_DISABLED | ODS_GRAYED | ODS_INACTIVE)) != 0;
    // An unselected bar item takes COLOR_MENUBAR while visual styles are active and COLOR_MENU
    // otherwise; the hot-lighted state also counts as selected here.
    const int background = selected               ? COLOR_HIGHLIGHT
                           : VisualStylesActive() ? COLOR_MENUBAR
                                                  : COLOR_MENU;
    RECT rect = draw.rcItem;
    FillRect(draw.hDC, &rect, GetSysColorBrush(background));
    SetBkMode(draw.hDC, TRANSPARENT);
    SetTextColor(draw.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT
                                       : grey   ? COLOR_GRAYTEXT
                                                : COLOR_MENUTEXT));
    const win::UniqueFont font(ui::CreateMenuFont(false, dpi));
    const win::ScopedSelect select(draw.hDC, font.get());
    DrawTextW(draw.hDC, caption.c_str(), static_cast<int>(caption.size()), &rect,
              DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}

void MenuPainter::DrawItem(const DRAWITEMSTRUCT& draw, const ui::MenuItem& item, UINT dpi) const {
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
        // The mark is centred in a square as tall as the item. For example, a 20-pixel item with
        // 16-pixel artwork gets an inset of 2 on each side, and the mark is tinted in the text
        // colour so it follows selection and greying.
        const int inset = (square - size) / 2;
        const Marks& marks = MarksAt(size);
        win::DrawTintedMark(dc, {rect.left + inset, rect.top + inset},
                            (item.IsRadio() ? marks.radio : marks.check).get(), textColor);
    }
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, textColor);
    const win::UniqueFont captionFont(ui::CreateMenuFont((state & ODS_DEFAULT) != 0, dpi));
    // The caption starts 2 pixels past the mark square, whether or not a mark is drawn.
    RECT text{rect.left + square + 2, rect.top, rect.right, rect.bottom};
    {
        const win::ScopedSelect select(dc, captionFont.get());
        const std::wstring caption = MenuCaptionText(item.Caption());
        // Without DT_NOPREFIX, an '&' in the caption marks the access key, which DrawText
        // underlines.
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
                  DT_SINGLELINE | DT_VCENTER);
    }
    const std::wstring shortcut = item.action ? item.action->ShortcutText() : std::wstring();
    if (shortcut.empty()) return;
    const win::UniqueFont shortcutFont(ui::CreateMenuFont(false, dpi));
    const win::ScopedSelect select(dc, shortcutFont.get());
    // The shortcut's right edge is pulled in by the menu check width at this DPI, and DT_NOPREFIX
    // shows any '&' in it literally.
    text.right -= win::SystemMetricForDpi(SM_CXMENUCHECK, dpi);
    DrawTextW(dc, shortcut.c_str(), static_cast<int>(shortcut.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX);
}

const MenuPainter::Marks& MenuPainter::MarksAt(int size) const {
    auto found = marks_.find(size);
    // std::map keeps references to its elements valid as entries are added, so a returned Marks
    // stays usable while later sizes are cached.
    if (found != marks_.end()) return found->second;
    Marks marks{win::LoadArtwork(L"MENU_CHECK", size), win::LoadArtwork(L"MENU_RADIO", size)};
    return marks_.emplace(size, std::move(marks)).first->second;
}

}  // namespace tessera::app
