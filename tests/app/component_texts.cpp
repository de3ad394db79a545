/*
 * Collects every text a component tree holds and reads and writes such lists as text files.
 * AddComponent walks the tree depth first. An action list adds each action's caption and hint. A
 * menu adds its items, going down into sub-menus. A form adds its child windows' hints and its
 * status bar text. Only other components, forms among them, go on to their children: an action
 * list or a menu ends the walk there. TextListFile writes each entry as a UTF-8 line of two
 * escaped fields split by one raw tab, and ReadTextListFile splits lines back at the first raw
 * tab.
 */
#include "app/component_texts.h"

#include <windows.h>

#include "support/program_runs.h"
#include "ui/action.h"
#include "ui/form.h"
#include "ui/menu.h"

namespace tessera::testing {
namespace {

// The items of the program's menus carry their ui::MenuItem; the system's text is read
// for any other.
void AddMenu(HMENU menu, std::vector<ShownText>& texts) {
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        MENUITEMINFOW info{sizeof info};
        info.fMask = MIIM_FTYPE | MIIM_DATA | MIIM_SUBMENU;
        if (!GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info) ||
            (info.fType & MFT_SEPARATOR))
            continue;
        // Items of the program's own menus carry a ui::MenuItem pointer in their item data; a zero
        // value marks an item added some other way.
        if (const auto* item = reinterpret_cast<const ui::MenuItem*>(info.dwItemData)) {
            texts.push_back({L"menu", item->Caption()});
            // Only entries built at run time add their hint, and only when it is not empty.
            if (item->runTime && !item->hint.empty()) texts.push_back({L"menu hint", item->hint});
        } else {
            // Texts longer than 255 characters are cut, since the buffer keeps room for the
            // terminating zero.
            wchar_t text[256] = {};
            GetMenuStringW(menu, static_cast<UINT>(i), text, 256, MF_BYPOSITION);
            texts.push_back({L"menu", text});
        }
        if (info.hSubMenu) AddMenu(info.hSubMenu, texts);
    }
}

struct FormHints {
    const ui::Form* form;
    std::vector<ShownText>* texts;
};

// EnumChildWindows calls this for every descendant of the form, grandchildren included; returning
// TRUE keeps the enumeration going to the last window.
BOOL CALLBACK AddHint(HWND control, LPARAM hints) {
    // The LPARAM points at the caller's FormHints on its stack, which lives as long as the
    // enumeration, because EnumChildWindows returns only after its last callback.
    const auto& [form, texts] = *reinterpret_cast<const FormHints*>(hints);
    if (std::wstring hint = form->HintOf(control); !hint.empty())
        texts->push_back({L"hint", std::move(hint)});
    return TRUE;
}

void AddComponent(const ui::Component& component, std::vector<ShownText>& texts) {
    if (const auto* actions = dynamic_cast<const ui::ActionList*>(&component)) {
        for (const auto& action : actions->Actions()) {
            texts.push_back({L"action", action->Caption()});
            texts.push_back({L"action hint", action->Hint()});
        }
        return;
    }
    if (const auto* menu = dynamic_cast<const ui::Menu*>(&component)) {
        return AddMenu(menu->Handle(), texts);
    }
    if (const auto* form = dynamic_cast<const ui::Form*>(&component)) {
        FormHints hints{form, &texts};
        EnumChildWindows(form->Handle(), &AddHint, reinterpret_cast<LPARAM>(&hints));
        if (form->Status() && !form->Status()->Text().empty())
            texts.push_back({L"status bar", form->Status()->Text()});
    }
    for (const ui::Component* child : component.Components()) AddComponent(*child, texts);
}

// Raw tabs and line breaks never reach the file, so the first raw tab of a line always separates
// the two fields, and each entry fills exactly one line.
std::string Escaped(const std::wstring& text) {
    std::wstring escaped;
    for (const wchar_t c : text) {
        switch (c) {
            case L'\\': escaped += L"\\\\"; break;
            case L'\r': escaped += L"\\r"; break;
            case L'\n': escaped += L"\\n"; break;
            case L'\t': escaped += L"\\t"; break;
            default: escaped += c;
        }
    }
    return Utf8(escaped);
}

std::wstring Unescaped(const std::wstring& text) {
    std::wstring plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end of the text has nothing to escape and is kept as it is.
        if (text[i] != L'\\' || i + 1 == text.size()) {
            plain += text[i];
            continue;
        }
        // Any other escaped character stands for itself, so "\\\\" gives one backslash. For
        // example "a\\tb" becomes a, TAB, b.
        switch (text[++i]) {
            case L'r': plain += L'\r'; break;
            case L'n': plain += L'\n'; break;
            case L't': plain += L'\t'; break;
            default: plain += text[i];
        }
    }
    return plain;
}

std::wstring Wide(const std::string& utf8) {
    // The first call only measures the converted length. On empty input it gives 0, and the result
    // is an empty string.
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(),
                        length);
    return text;
}

}  // namespace

std::vector<ShownText> ComponentTexts(const ui::Component& root) {
    std::vector<ShownText> texts;
    AddComponent(root, texts);
    return texts;
}

std::string TextListFile(const std::vector<ShownText>& texts) {
    std::string file;
    for (const ShownText& shown : texts)
        file += Escaped(shown.where) + "\t" + Escaped(shown.text) + "\n";
    return file;
}

std::vector<ShownText> ReadTextListFile(const std::string& bytes) {
    std::vector<ShownText> texts;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        const std::wstring line = Wide(bytes.substr(start, end - start));
        start = end + 1;
        const std::size_t tab = line.find(L'\t');
        // Empty lines, lines starting with '#' and lines without a tab are skipped, so a data file
        // can hold comments.
        if (line.empty() || line[0] == L'#' || tab == std::wstring::npos) continue;
        texts.push_back({Unescaped(line.substr(0, tab)), Unescaped(line.substr(tab + 1))});
    }
    return texts;
}

}  // namespace tessera::testing
