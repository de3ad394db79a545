#pragma once
// The creation page's commands, menus, tool bar and pop-up menus, as data.
#include <span>

#include "app/create_page.h"

namespace tessera::app {

extern const PageTables kCreatePageTables;
extern const std::span<const ui::MenuItemSpec> kSourcePopup;
extern const std::span<const ui::MenuItemSpec> kMonitorPopup;
extern const std::span<const ui::MenuItemSpec> kWallpaperPopup;

}  // namespace tessera::app
