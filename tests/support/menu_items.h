#pragma once
// Tests find menu items by their component names through the component tree; the program
// reaches them through the slots of its menu tables.
#include <windows.h>

#include <string>

#include "ui/menu.h"

namespace tessera::testing {

// The item of the menu with this name, or null.
inline const ui::MenuItem* MenuItemNamed(ui::Menu& menu, const std::wstring& name) {
    return dynamic_cast<const ui::MenuItem*>(menu.FindInTree(name));
}

// The sub-menu of the named item, or null.
inline HMENU SubMenuNamed(ui::Menu& menu, const std::wstring& itemName) {
    const ui::MenuItem* item = MenuItemNamed(menu, itemName);
    return item ? item->subMenu : nullptr;
}

}  // namespace tessera::testing
