#pragma once
// The texts a window shows the user, to check the language of the interface: the caption
// of the window and of every visible control below it (labels, buttons, check boxes,
// group boxes), the entries of its combo boxes, the captions of its tabs, the items of its
// menu bar and of pop-up menus with their sub-menus, and the messages a scripted prompter
// showed. List boxes and edit boxes are left out: they show the user's files and numbers.
// Texts looked up without a translation fail the test on their own (MissingTranslations).
#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/scripted_prompter.h"

namespace tessera::testing {

struct ShownText {
    std::wstring where;  // the window class, "menu" or "message box"
    std::wstring text;
};

std::vector<ShownText> ShownTexts(HWND root);
std::vector<ShownText> MenuTexts(HMENU menu);
std::vector<ShownText> PromptTexts(const ScriptedPrompter& prompter);

// The texts that hold a Japanese character.
std::vector<ShownText> JapaneseTexts(const std::vector<ShownText>& texts);

std::ostream& operator<<(std::ostream& out, const ShownText& shown);

}  // namespace tessera::testing
