// The painting of owner-drawn menus, the creation page's main menu among them: where the
// check and radio marks, the captions and the shortcuts land, measured and drawn into a
// bitmap through the window that shows the menu.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "app/app_fixture.h"
#include "app/create_helpers.h"
#include "support/menu_items.h"
#include "ui/menu_painter.h"
#include "win/desktop/dpi.h"
#include "win/imaging/artwork.h"

namespace tessera::testing {
namespace {

using app::CreateCommand;
using app::TApp_TOOLWallpaperCreate;

// An item painted into a bitmap of its measured size.
struct PaintedItem {
    win::Bitmap bitmap;
    int square = 0;  // the mark's column at the left
};

MEASUREITEMSTRUCT Measure(HWND window, const ui::MenuItem& item) {
    MEASUREITEMSTRUCT measure{ODT_MENU, 0, item.id, 0, 0, reinterpret_cast<ULONG_PTR>(&item)};
    SendMessageW(window, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure));
    return measure;
}

PaintedItem Paint(HWND window, const ui::MenuItem& item, UINT state) {
    const MEASUREITEMSTRUCT measure = Measure(window, item);
    PaintedItem painted{
        win::Bitmap(static_cast<int>(measure.itemWidth) + 40, static_cast<int>(measure.itemHeight)),
        static_cast<int>(measure.itemHeight)};
    DRAWITEMSTRUCT draw{ODT_MENU};
    draw.itemID = item.id;
    draw.itemState = state;
    draw.hDC = painted.bitmap.Dc();
    draw.rcItem = {0, 0, painted.bitmap.Width(), painted.bitmap.Height()};
    draw.itemData = reinterpret_cast<ULONG_PTR>(&item);
    SendMessageW(window, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw));
    return painted;
}

// The columns in [left, right) that hold a pixel other than the background's.
std::vector<int> InkedColumns(const win::Bitmap& bitmap, COLORREF background, int left, int right) {
    std::vector<int> columns;
    for (int x = left; x < right; ++x) {
        for (int y = 0; y < bitmap.Height(); ++y) {
            if (PixelAt(bitmap, x, y) != background) {
                columns.push_back(x);
                break;
            }
        }
    }
    return columns;
}

int InkCount(const win::Bitmap& bitmap, COLORREF background) {
    int ink = 0;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) ink += PixelAt(bitmap, x, y) != background;
    }
    return ink;
}

bool HasPixel(const win::Bitmap& bitmap, COLORREF color) {
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            if (PixelAt(bitmap, x, y) == color) return true;
        }
    }
    return false;
}

// The mark in the square, drawn at the size for the window's DPI: its opaque pixels take
// the text colour, its transparent ones leave the background (the edges blend).
void ExpectMark(HWND window, const PaintedItem& painted, const wchar_t* name, COLORREF ink,
                COLORREF background) {
    const int size = win::ArtworkSize(win::DpiOfWindow(window));
    const win::UniqueBitmap mark = win::LoadArtwork(name, size);
    DIBSECTION dib{};
    ASSERT_EQ(GetObjectW(mark.get(), sizeof dib, &dib), static_cast<int>(sizeof dib));
    ASSERT_EQ(dib.dsBm.bmBitsPixel, 32);
    const auto* bits = static_cast<const std::uint8_t*>(dib.dsBm.bmBits);
    const int inset = (painted.square - size) / 2;
    int opaque = 0;
    for (int y = 0; y < size; ++y) {
        const int row = dib.dsBmih.biHeight > 0 ? size - 1 - y : y;
        for (int x = 0; x < size; ++x) {
            const std::uint8_t alpha = bits[row * dib.dsBm.bmWidthBytes + x * 4 + 3];
            if (alpha != 0 && alpha != 255) continue;
            opaque += alpha == 255;
            EXPECT_EQ(PixelAt(painted.bitmap, inset + x, inset + y), alpha ? ink : background)
                << x << "," << y;
        }
    }
    EXPECT_GT(opaque, 4);
}

TEST_F(MainWindowTest, MenuItemsShowTheirMarksCaptionsAndShortcutsInPlace) {
    app::TApp_TOOLWallpaper& window = Start();
    TApp_TOOLWallpaperCreate& page = *window.CreatePage();
    ui::Menu& menu = *page.MainMenu();
    ASSERT_TRUE(menu.OwnerDraw());
    const COLORREF text = GetSysColor(COLOR_MENUTEXT);
    const COLORREF face = GetSysColor(COLOR_MENU);

    // "終了(&X)" with its shortcut: the caption starts right of the square, the shortcut
    // ends a check mark's width before the right edge, with a gap between them.
    const ui::MenuItem* exit = menu.ItemAt(SubMenuNamed(menu, L"MenuItem_File"),
                                           page.ActionFor(app::PageCommand::FileExit).Id(), false);
    ASSERT_NE(exit, nullptr);
    const PaintedItem exitItem = Paint(window.Handle(), *exit, 0);
    const int width = exitItem.bitmap.Width();
    const std::vector<int> ink = InkedColumns(exitItem.bitmap, face, 0, width);
    ASSERT_FALSE(ink.empty());
    EXPECT_GE(ink.front(), exitItem.square + 2);
    EXPECT_LE(ink.front(), exitItem.square + 4);
    const int shortcutEnd = width - GetSystemMetrics(SM_CXMENUCHECK);
    EXPECT_LT(ink.back(), shortcutEnd);
    EXPECT_GE(ink.back(), shortcutEnd - 3);
    const auto gap =
        std::adjacent_find(ink.begin(), ink.end(), [](int a, int b) { return b - a > 20; });
    EXPECT_NE(gap, ink.end()) << "the shortcut sits apart from the caption";
    EXPECT_TRUE(InkedColumns(exitItem.bitmap, face, 0, exitItem.square).empty());

    // The checked radio entry of the style sub-menu, plain and selected.
    const std::vector<ui::MenuItem*> styles =
        SubMenuEntries(page, L"MainMenu_Main", L"MenuItem_SelStyle");
    const auto checked =
        std::find_if(styles.begin(), styles.end(), [](auto* e) { return Checked(*e); });
    ASSERT_NE(checked, styles.end());
    ExpectMark(window.Handle(), Paint(window.Handle(), **checked, ODS_CHECKED), L"MENU_RADIO", text,
               face);
    ExpectMark(window.Handle(), Paint(window.Handle(), **checked, ODS_CHECKED | ODS_SELECTED),
               L"MENU_RADIO", GetSysColor(COLOR_HIGHLIGHTTEXT), GetSysColor(COLOR_HIGHLIGHT));
    // A checked action that is no radio item: the check mark.
    const ui::MenuItem* toolBar =
        menu.ItemAt(SubMenuNamed(menu, L"MenuItem_Option"),
                    page.ActionFor(app::PageCommand::ShowToolBar).Id(), false);
    ASSERT_NE(toolBar, nullptr);
    ExpectMark(window.Handle(), Paint(window.Handle(), *toolBar, ODS_CHECKED), L"MENU_CHECK", text,
               face);
    // A disabled item is grey.
    const ui::MenuItem* close = menu.ItemAt(SubMenuNamed(menu, L"MenuItem_File"),
                                            page.ActionFor(CreateCommand::FileClose).Id(), false);
    ASSERT_NE(close, nullptr);
    const PaintedItem grey = Paint(window.Handle(), *close, ODS_GRAYED | ODS_DISABLED);
    EXPECT_TRUE(HasPixel(grey.bitmap, GetSysColor(COLOR_GRAYTEXT)));
    EXPECT_FALSE(HasPixel(grey.bitmap, text));

    // A menu-bar item is centred.
    const ui::MenuItem* file = MenuItemNamed(menu, L"MenuItem_File");
    ASSERT_NE(file, nullptr);
    const PaintedItem bar = Paint(window.Handle(), *file, 0);
    const COLORREF barFace =
        GetSysColor(PixelAt(bar.bitmap, 0, 0) == face ? COLOR_MENU : COLOR_MENUBAR);
    const std::vector<int> barInk = InkedColumns(bar.bitmap, barFace, 0, bar.bitmap.Width());
    ASSERT_FALSE(barInk.empty());
    EXPECT_NEAR(barInk.front() + barInk.back(), bar.bitmap.Width(), 4);
}

// The access keys of the painted items work from the keyboard: the menu bar's and a
// sub-menu's, in either case; a disabled item does not answer.
TEST_F(MainWindowTest, AccessKeysOfPaintedItemsChooseThem) {
    app::TApp_TOOLWallpaper& window = Start();
    TApp_TOOLWallpaperCreate& page = *window.CreatePage();
    const auto menuChar = [&](wchar_t key, HMENU menu) {
        return SendMessageW(window.Handle(), WM_MENUCHAR, MAKEWPARAM(key, MF_POPUP),
                            reinterpret_cast<LPARAM>(menu));
    };
    EXPECT_EQ(menuChar(L'g', page.MenuBar()), MAKELRESULT(2, MNC_EXECUTE));  // 画像(&G)
    HMENU file = SubMenuNamed(*page.MainMenu(), L"MenuItem_File");
    EXPECT_EQ(menuChar(L'X', file), MAKELRESULT(13, MNC_EXECUTE));  // 終了(&X)
    EXPECT_EQ(HIWORD(menuChar(L'C', file)), MNC_IGNORE);  // 画像タブを閉じる: disabled
    EXPECT_EQ(HIWORD(menuChar(L'Q', file)), MNC_IGNORE);
}

enum class PaintCommand : UINT { Plain = 950, Radio };

constexpr ui::ActionSpec kPaintSpecs[] = {
    {.command = PaintCommand::Plain,
     .name = L"Action_PaintPlain",
     .caption = L"既定(&D)",
     .shortcut = {VK_F3}},
    {.command = PaintCommand::Radio,
     .name = L"Action_PaintRadio",
     .caption = L"選択(&R)",
     .groupIndex = 1,
     .flags = ui::kActionCheckable | ui::kActionChecked},
};
constexpr ui::MenuItemSpec kPaintItems[] = {{.command = PaintCommand::Plain},
                                            {.command = PaintCommand::Radio}};

// A menu of the toolkit's own paints every state as the creation page's main menu does:
// the marks of the artwork in the caption's colour, focus as a highlight, access keys
// underlined only while the keyboard is in use; a default item is measured in bold, so
// that its bold caption fits.
TEST_F(MainWindowTest, EveryOwnerDrawnMenuPaintsItsStatesAlike) {
    app::TApp_TOOLWallpaper& window = Start();
    TApp_TOOLWallpaperCreate& page = *window.CreatePage();
    ui::ActionList actions(L"ActionList_Paint", nullptr);
    actions.Add(kPaintSpecs);
    ui::Menu own(L"PopupMenu_Paint", nullptr, actions, kPaintItems, ui::Menu::Kind::Popup, true);
    const ui::MenuItem* radio = own.ItemAt(own.Handle(), actions[PaintCommand::Radio].Id(), false);
    ui::Menu& main = *page.MainMenu();
    const ui::MenuItem* toolBar =
        main.ItemAt(SubMenuNamed(main, L"MenuItem_Option"),
                    page.ActionFor(app::PageCommand::ShowToolBar).Id(), false);
    ASSERT_TRUE(radio && toolBar);
    const HWND shown = window.Handle();
    const COLORREF face = GetSysColor(COLOR_MENU);
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    for (const auto& [item, mark] :
         {std::pair{radio, L"MENU_RADIO"}, std::pair{toolBar, L"MENU_CHECK"}}) {
        SCOPED_TRACE(item->menu->Name());
        ExpectMark(shown, Paint(shown, *item, ODS_CHECKED | ODS_SELECTED), mark,
                   GetSysColor(COLOR_HIGHLIGHTTEXT), highlight);
        EXPECT_EQ(PixelAt(Paint(shown, *item, ODS_FOCUS).bitmap, 0, 0), highlight);
        EXPECT_LT(InkCount(Paint(shown, *item, ODS_NOACCEL).bitmap, face),
                  InkCount(Paint(shown, *item, 0).bitmap, face))
            << "the access key's underline waits for the keyboard";
    }

    const ui::MenuItem* plain = own.ItemAt(own.Handle(), actions[PaintCommand::Plain].Id(), false);
    ASSERT_NE(plain, nullptr);
    const UINT regular = Measure(shown, *plain).itemWidth;
    ASSERT_TRUE(SetMenuDefaultItem(own.Handle(), plain->position, TRUE));
    EXPECT_GT(Measure(shown, *plain).itemWidth, regular);
}

// Captions carry the narrow form's escapes; a lone "$" stays as it is.
TEST(MenuCaptionText, EscapesStandForTheirCharacters) {
    EXPECT_EQ(ui::MenuCaptionText(L"モニター$0031"), L"モニター1");
    EXPECT_EQ(ui::MenuCaptionText(L"$12 と $"), L"$12 と $");
    EXPECT_EQ(ui::MenuCaptionText(L"\u0e01$0024"), L"\u0e01$");
    EXPECT_EQ(ui::MenuCaptionText(L"画像を開く(&O)..."), L"画像を開く(&O)...");
}

// Items of the pop-up menus may show their own caption for a command.
TEST_F(MainWindowTest, PopupItemsRunTheirCommandsUnderTheirOwnCaptions) {
    TApp_TOOLWallpaperCreate& page = *Start().CreatePage();
    auto* source = dynamic_cast<ui::Menu*>(page.FindInTree(L"PopupMenu_Source"));
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(ui::Menu::Captions(source->Handle()),
              (std::vector<std::wstring>{
                  L"元画像をコピー(&C)", L"元画像に名前をつけて保存(&S)...", L"-", L"左右反転(&H)",
                  L"上下反転(&V)", L"右に90度回転(&R)", L"左に90度回転(&L)", L"180度回転(&O)"}));
    EXPECT_EQ(GetMenuItemID(source->Handle(), 0),
              page.ActionFor(CreateCommand::EditCopySource).Id());
    wchar_t shown[64] = {};
    GetMenuStringW(source->Handle(), 0, shown, 64, MF_BYPOSITION);
    EXPECT_STREQ(shown, L"元画像をコピー(&C)");
}

}  // namespace
}  // namespace tessera::testing
