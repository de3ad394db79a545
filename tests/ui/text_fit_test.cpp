// The text-fit check the DPI tests rely on: it must see a cut text in each kind of control
// it looks at, and nothing where the text fits.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include "support/text_fit.h"
#include "support/windows_helpers.h"

namespace tessera::testing {
namespace {

// Unlike the helper in the shown-texts test, this one is always visible and takes a width, so each
// test can choose whether the text fits.
HWND Child(HWND parent, const wchar_t* kind, const wchar_t* text, DWORD style, int width) {
    return CreateWindowExW(0, kind, text, WS_CHILD | WS_VISIBLE | style, 0, 0, width, 100, parent,
                           nullptr, GetModuleHandleW(nullptr), nullptr);
}

TEST(TextFit, SeesTheCutTextsOfLabelsButtonsListsAndTabs) {
    const win::UniqueWindow frame = CreateTestFrame({0, 0, 800, 600});
    const HWND parent = frame.get();
    const wchar_t* text = L"すべてのモニターを適用";
    // A label and a button only 40 wide, too narrow for the long text they share.
    Child(parent, WC_STATICW, text, SS_LEFT, 40);
    Child(parent, WC_BUTTONW, text, BS_PUSHBUTTON, 40);
    const HWND combo = Child(parent, WC_COMBOBOXW, L"", CBS_DROPDOWNLIST, 60);
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    // TCM_SETITEMSIZE fixes the tab at 30 x 20 (TCS_FIXEDWIDTH), so the same text is cut in the
    // tab too.
    const HWND tabs = Child(parent, WC_TABCONTROLW, L"", TCS_FIXEDWIDTH, 300);
    SendMessageW(tabs, TCM_SETITEMSIZE, 0, MAKELPARAM(30, 20));
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<wchar_t*>(text);
    SendMessageW(tabs, TCM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    // Four controls are cut: the label, the button, the 60-wide combo box and the tab, each
    // counted once.
    EXPECT_EQ(MisfitTexts(parent).size(), 4u);
}

TEST(TextFit, PassesTextsWithRoomToSpare) {
    const win::UniqueWindow frame = CreateTestFrame({0, 0, 800, 600});
    const HWND parent = frame.get();
    Child(parent, WC_STATICW, L"背景色", SS_LEFT, 400);
    Child(parent, WC_BUTTONW, L"壁紙に適用(&W)", BS_PUSHBUTTON, 400);
    const HWND combo = Child(parent, WC_COMBOBOXW, L"", CBS_DROPDOWNLIST, 400);
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"中央に表示"));
    // Each reported misfit fails on its own and is streamed into the message, so a failure names
    // what was cut instead of giving a count.
    for (const TextMisfit& misfit : MisfitTexts(parent)) ADD_FAILURE() << misfit;
}

}  // namespace
}  // namespace tessera::testing
