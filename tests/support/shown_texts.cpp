/*
 * Collects the texts a window, its visible descendants, its menus and scripted message boxes show.
 * The result is a list of where/text pairs in visiting order. ShownTexts visits the root, then
 * every descendant through EnumChildWindows, then the menu bar. MenuTexts recurses through
 * sub-menus, and JapaneseTexts filters any such list.
 */
#include "support/shown_texts.h"

#include <commctrl.h>

#include "support/japanese_text.h"
#include "support/program_runs.h"
#include "support/windows_helpers.h"

namespace tessera::testing {
namespace {

void AddComboEntries(HWND combo, std::vector<ShownText>& texts) {
    const auto count = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        // CB_ERR and empty entries give a length of 0 or less and are skipped.
        const auto length = SendMessageW(combo, CB_GETLBTEXTLEN, i, 0);
        if (length <= 0) continue;
        // One extra character holds the terminator CB_GETLBTEXT writes; the resize then drops it.
        std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
        SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<std::size_t>(length));
        texts.push_back({WC_COMBOBOXW, text});
    }
}

void AddTabCaptions(HWND tabs, std::vector<ShownText>& texts) {
    const auto count = static_cast<int>(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        // Captions longer than 255 characters come back cut to that length.
        wchar_t caption[256] = {};
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = caption;
        item.cchTextMax = 256;
        SendMessageW(tabs, TCM_GETITEMW, i, reinterpret_cast<LPARAM>(&item));
        texts.push_back({WC_TABCONTROLW, caption});
    }
}

// A combo box's own edit field shows its selection, which the entries cover.
void AddWindow(HWND window, std::vector<ShownText>& texts) {
    const std::wstring kind = WindowClassOf(window);
    if (kind == WC_COMBOBOXW) return AddComboEntries(window, texts);
    if (kind == WC_TABCONTROLW) return AddTabCaptions(window, texts);
    // These controls add nothing, not even their caption.
    if (kind == WC_LISTBOXW || kind == WC_EDITW) return;
    // Any other class contributes its window text, if it has one.
    const std::wstring text = WindowTextOf(window);
    if (!text.empty()) texts.push_back({kind, text});
}

BOOL CALLBACK AddChild(HWND child, LPARAM texts) {
    // IsWindowVisible is false when the child or any ancestor is hidden. Returning TRUE keeps the
    // enumeration going.
    if (IsWindowVisible(child)) AddWindow(child, *reinterpret_cast<std::vector<ShownText>*>(texts));
    return TRUE;
}

}  // namespace

std::vector<ShownText> ShownTexts(HWND root) {
    std::vector<ShownText> texts;
    // The root is added whether or not it is visible.
    AddWindow(root, texts);
    EnumChildWindows(root, &AddChild, reinterpret_cast<LPARAM>(&texts));
    // Only a top-level window with a menu bar gets one; a child window's GetMenu value is its id,
    // not a menu.
    if (HMENU bar = GetMenu(root)) {
        for (ShownText& item : MenuTexts(bar)) texts.push_back(std::move(item));
    }
    return texts;
}

std::vector<ShownText> MenuTexts(HMENU menu) {
    std::vector<ShownText> texts;
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        wchar_t text[256] = {};
        MENUITEMINFOW info{sizeof info};
        info.fMask = MIIM_STRING | MIIM_SUBMENU;
        info.dwTypeData = text;
        info.cch = 256;
        // Items are read by position. An item that cannot be read is skipped along with its
        // sub-menu.
        if (!GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info)) continue;
        // Separators and other items without text add nothing, but their sub-menus are still
        // visited.
        if (text[0]) texts.push_back({L"menu", text});
        if (info.hSubMenu) {
            // Depth-first, so a sub-menu's items follow the item that opens it.
            for (ShownText& item : MenuTexts(info.hSubMenu)) texts.push_back(std::move(item));
        }
    }
    return texts;
}

std::vector<ShownText> PromptTexts(const ScriptedPrompter& prompter) {
    std::vector<ShownText> texts;
    for (const win::PromptRequest& request : prompter.Shown()) {
        // Each box adds its text and then its caption, even when one is empty.
        texts.push_back({L"message box", request.text});
        texts.push_back({L"message box", request.caption});
    }
    return texts;
}

std::vector<ShownText> JapaneseTexts(const std::vector<ShownText>& texts) {
    std::vector<ShownText> japanese;
    for (const ShownText& shown : texts) {
        // Kept in the order given.
        if (HasJapanese(shown.text)) japanese.push_back(shown);
    }
    return japanese;
}

std::ostream& operator<<(std::ostream& out, const ShownText& shown) {
    return out << Utf8(shown.where) << ": \"" << Utf8(shown.text) << "\"";
}

}  // namespace tessera::testing
