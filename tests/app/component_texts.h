#pragma once
// The texts of the program's own components that no window shows until the user asks:
// the caption and hint of every action (menus, tool tips and the status bar show them),
// the items of every menu and pop-up menu with the hints of the entries built at run time,
// the hints of the controls of every form and what each status bar shows. Together with
// ShownTexts they are everything a page says without a message box.
#include <string>
#include <vector>

#include "support/shown_texts.h"
#include "ui/component.h"

namespace tessera::testing {

std::vector<ShownText> ComponentTexts(const ui::Component& root);

// A list of texts as lines "where<TAB>text", with "\r", "\n", "\t" and "\" written as
// escapes, so that a test can compare with a list kept in a file of its data.
std::string TextListFile(const std::vector<ShownText>& texts);
std::vector<ShownText> ReadTextListFile(const std::string& bytes);

}  // namespace tessera::testing
