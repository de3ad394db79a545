#pragma once
// The selection page's commands, menus, tool bar and pop-up menus, as data.
#include <span>

#include "app/set_page.h"
#include "core/sort_state.h"

namespace tessera::app {

extern const PageTables kSetPageTables;
extern const std::span<const ui::MenuItemSpec> kListPopup;
extern const std::span<const ui::MenuItemSpec> kPreviewPopup;

// The three sort commands and the key each sorts by.
struct SortCommand {
    SetCommand command;
    int tag;
};
inline constexpr SortCommand kSortCommands[] = {{SetCommand::SortFileName, kSortByFileName},
                                                {SetCommand::SortPath, kSortByPath},
                                                {SetCommand::SortName, kSortByName}};

}  // namespace tessera::app
