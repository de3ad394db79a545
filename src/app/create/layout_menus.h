#pragma once
// The sub-menus the creation page builds at run time: style, tile origin, position and
// colour as radio entries in the 画像 menu and the monitor image's pop-up menu; and, for
// every monitor, the apply, copy and save entries of those menus and of the tool bar's
// drop-downs. Clicks go to the handlers in `clicks`.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "app/create/create_menu_slots.h"
#include "ui/menu.h"

namespace tessera::app {

struct LayoutMenuClicks {
    std::function<void(ui::MenuItem&)> style;
    std::function<void(ui::MenuItem&)> origin;
    std::function<void(ui::MenuItem&)> position;
    std::function<void(ui::MenuItem&)> color;
    std::function<void(ui::MenuItem&)> apply;
    std::function<void(ui::MenuItem&)> copy;  // copying a monitor image (tag: monitor number)
    std::function<void(ui::MenuItem&)> save;  // saving a monitor image (tag: monitor number)
};

// The menus the entries go into: the page's main menu, the monitor image's pop-up menu
// and the tool bar's drop-downs of the copy and save buttons.
struct LayoutMenuParents {
    ui::Menu& main;
    ui::Menu& monitorPopup;
    ui::Menu& copyDropDown;
    ui::Menu& saveDropDown;
};

class LayoutMenus {
public:
    explicit LayoutMenus(LayoutMenuParents menus) : menus_(menus) {}

    // The colour entries, the one at `checked` carrying the check mark.
    void BuildColorMenus(std::span<const std::wstring> names, int checked);
    // The style, origin and position entries of both menus.
    void BuildLayoutMenus(std::span<const std::wstring> styles,
                          std::span<const std::wstring> origins,
                          std::span<const std::wstring> positions);
    // Replaces the apply, copy and save entries; returns the apply entries' captions.
    std::vector<std::wstring> RebuildMonitorMenus(int monitorCount);

    // Checks the entries of the 画像 menu's sub-menus at these list indices, where the
    // sub-menu has such an entry.
    void Sync(int style, int origin, int position, int apply);
    // The style entry at the index in both menus.
    void CheckStyle(int index);
    // Checks a clicked entry; a radio entry unchecks its siblings.
    void Check(ui::MenuItem& entry);
    // The entry's position among the run-time entries of its sub-menu.
    static int IndexOf(const ui::MenuItem& entry);

    LayoutMenuClicks clicks;

private:
    using Click = std::function<void(ui::MenuItem&)> LayoutMenuClicks::*;
    struct Parent {
        ui::Menu& menu;
        ui::MenuSlot item;  // the item whose sub-menu holds the entries; none: the menu itself
    };
    HMENU SubMenuOf(const Parent& parent) const;
    void Fill(const Parent& parent, std::span<const std::wstring> captions,
              const std::wstring& namePrefix, Click click, bool radio);
    void CheckAt(const Parent& parent, int index);
    ui::Menu& MenuOf(const ui::MenuItem& entry);

    LayoutMenuParents menus_;
};

// A caption without its access key: "(&1)" and a numbered entry's leading "&1 " go whole,
// any other "&" alone.
std::wstring WithoutAccessKey(const std::wstring& caption);

}  // namespace tessera::app
