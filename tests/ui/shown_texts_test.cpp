// The collection of shown texts the language tests rely on: it must find the texts of
// every kind of control and menu it looks at, leave out the user's data and what is
// hidden, and pick out the Japanese ones.
#include "support/shown_texts.h"

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include "support/windows_helpers.h"

namespace tessera::testing {
namespace {

// A 200 x 100 child that is visible by default; passing style 0 makes a hidden one.
HWND Child(HWND parent, const wchar_t* kind, const wchar_t* text, DWORD style = WS_VISIBLE) {
    return CreateWindowExW(0, kind, text, WS_CHILD | style, 0, 0, 200, 100, parent, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

// Keeps only the strings, so whole lists can be compared in order.
std::vector<std::wstring> TextsOf(const std::vector<ShownText>& shown) {
    std::vector<std::wstring> texts;
    for (const ShownText& text : shown) texts.push_back(text.text);
    return texts;
}

TEST(ShownTexts, AreTheCaptionsEntriesAndTabsOfTheVisibleControls) {
    const win::UniqueWindow frame = CreateTestFrame({0, 0, 800, 600});
    SetWindowTextW(frame.get(), L"Physical Layout");
    Child(frame.get(), WC_STATICW, L"&Monitor:");
    Child(frame.get(), WC_STATICW, L"隠れた文", 0);  // hidden
    // The edit's path, like the list box's entry below, is missing from the expected list, while
    // the combo box's entries are included.
    Child(frame.get(), WC_EDITW, L"C:\\写真\\a.jpg", WS_VISIBLE);
    const HWND list = Child(frame.get(), WC_LISTBOXW, L"");
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"C:\\写真\\b.jpg"));
    const HWND combo = Child(frame.get(), WC_COMBOBOXW, L"", WS_VISIBLE | CBS_DROPDOWNLIST);
    for (const wchar_t* entry : {L"Center", L"中央に表示"})
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
    const HWND tabs = Child(frame.get(), WC_TABCONTROLW, L"");
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<wchar_t*>(L"壁紙作成");
    SendMessageW(tabs, TCM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    Child(frame.get(), WC_BUTTONW, L"Cancel", WS_VISIBLE | BS_PUSHBUTTON);

    const std::vector<ShownText> shown = ShownTexts(frame.get());
    // Expected in creation order, with the frame's own caption first; the hidden static is absent.
    EXPECT_EQ(TextsOf(shown),
              (std::vector<std::wstring>{L"Physical Layout", L"&Monitor:", L"Center", L"中央に表示",
                                         L"壁紙作成", L"Cancel"}));
    EXPECT_EQ(TextsOf(JapaneseTexts(shown)),
              (std::vector<std::wstring>{L"中央に表示", L"壁紙作成"}));
}

// The separator contributes no text. A popup's own caption comes before its items, and the bar's
// next item follows them.
TEST(ShownTexts, OfAMenuAreItsItemsAndThoseOfItsSubMenus) {
    const win::UniqueMenu bar(CreateMenu());
    const HMENU file = CreatePopupMenu();
    AppendMenuW(file, MF_STRING, 1, L"&Open Image...");
    AppendMenuW(file, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(file, MF_STRING, 2, L"終了(&X)");
    AppendMenuW(bar.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"&File");
    AppendMenuW(bar.get(), MF_STRING, 3, L"ヘルプ(&H)");
    const std::vector<ShownText> shown = MenuTexts(bar.get());
    EXPECT_EQ(TextsOf(shown),
              (std::vector<std::wstring>{L"&File", L"&Open Image...", L"終了(&X)", L"ヘルプ(&H)"}));
    // Only the two items with Japanese captions are picked out.
    EXPECT_EQ(JapaneseTexts(shown).size(), 2u);
}

}  // namespace
}  // namespace tessera::testing
