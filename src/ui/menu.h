#pragma once
// Menu bars and pop-up menus built from tables of items pointing at actions, plus entries
// built at run time (monitors, colours, programs) with a tag and a click handler of their
// own. The state of every table item is taken from its action in Refresh; owner-drawn
// menus paint through the toolkit's menu painter. Items are components, so their names
// take part in the program's unique-name rule; code reaches an item through the slot its
// table row names, never by its name.
#include <windows.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "ui/action.h"
#include "ui/component.h"
#include "ui/menu_painter.h"
#include "win/system/handles.h"

namespace tessera::ui {

// A table item that code reaches: made only from a value of a page's slot enum, so that
// code cannot ask for an item no table names. None by default.
class MenuSlot {
public:
    constexpr MenuSlot() = default;
    template <typename Slot>
    requires std::is_enum_v<Slot>
    constexpr MenuSlot(Slot slot) : value_(static_cast<UINT>(slot)), named_(true) {}
    constexpr explicit operator bool() const { return named_; }
    friend constexpr bool operator==(MenuSlot, MenuSlot) = default;

private:
    UINT value_ = 0;
    bool named_ = false;
};

struct MenuItemSpec {
    int level = 0;      // 0 for the items of the bar or of the pop-up itself
    CommandId command;  // the action it runs and shows, if any
    // Without an action the item's text (kSeparator for a separator); with one, a text of
    // the item's own in place of the action's caption. Written in Japanese with TrLater;
    // the menu looks it up with Tr when it builds the item.
    const wchar_t* caption = L"";
    const wchar_t* name = L"";  // component name (MenuItem_FileOpen)
    MenuSlot slot;              // how code reaches the item, if it does
};

inline constexpr const wchar_t* kSeparator = L"-";

class Menu;

class MenuItem;

// An entry built at run time.
struct MenuEntrySpec {
    std::wstring caption;
    std::wstring namePrefix;  // the name is "<prefix>_<N>" with the smallest free N
    LONG_PTR tag = 0;
    bool radio = false;     // checking it unchecks its radio siblings
    bool ownerDraw = true;  // painted by the menu's hook when the menu is owner-drawn
    std::function<void(MenuItem&)> onClick;
    std::wstring hint;  // shown in the status bar while the entry is selected
    // Paints the entry in place of the menu's painting, when the menu is owner-drawn.
    std::function<void(const DRAWITEMSTRUCT&, const MenuItem&)> onDraw;
};

class MenuItem : public Component {
public:
    MenuItem(std::wstring name, Menu& owner) : Component(std::move(name), nullptr), menu(&owner) {}

    const Menu* menu;  // the menu that built it
    Action* action = nullptr;
    std::wstring caption;
    HMENU parent = nullptr;
    UINT position = 0;  // among its siblings
    UINT id = 0;
    HMENU subMenu = nullptr;  // for an item that opens a sub-menu
    MenuSlot slot;
    bool separator = false;
    bool topLevel = false;  // an item of a menu bar
    // Entries built at run time:
    bool runTime = false;
    LONG_PTR tag = 0;
    bool radio = false;
    std::function<void(MenuItem&)> onClick;
    std::wstring hint;
    std::function<void(const DRAWITEMSTRUCT&, const MenuItem&)> onDraw;

    std::wstring Caption() const { return action && caption.empty() ? action->Caption() : caption; }
    bool IsRadio() const { return action ? action->Spec().groupIndex != 0 : radio; }
};

class Menu : public Component {
public:
    enum class Kind { Bar, Popup };
    Menu(std::wstring name, Component* owner, ActionList& actions,
         std::span<const MenuItemSpec> items, Kind kind, bool ownerDraw = false);
    ~Menu() override;

    HMENU Handle() const { return menu_.get(); }
    // The table item of the slot; throws std::out_of_range when no row of the menu names it.
    MenuItem& Item(MenuSlot slot) const;
    const MenuItem* ItemAt(HMENU parent, UINT item, bool byPosition) const;
    // The item's sub-menu, created empty for entries built at run time.
    HMENU EnsureSubMenu(MenuSlot slot);

    // Appends an entry to a sub-menu of this menu (or to a pop-up menu itself).
    MenuItem& AddEntry(HMENU parent, MenuEntrySpec spec);
    // Removes the entries built at run time from a sub-menu; its table items stay.
    void ClearEntries(HMENU parent);
    // The run-time entries of a sub-menu, in their order.
    std::vector<MenuItem*> Entries(HMENU parent) const;
    // Checks or unchecks an entry; checking a radio entry unchecks its radio siblings.
    void SetEntryChecked(MenuItem& entry, bool checked);
    bool EntryChecked(const MenuItem& entry) const;
    void SetEntryEnabled(MenuItem& entry, bool enabled);
    // Runs the click handler of the entry with this command id; whether there was one.
    bool ExecuteEntry(UINT id);
    // Captions of the items of a menu, separators as "-" (for tests and hints).
    static std::vector<std::wstring> Captions(HMENU menu);
    // The answer to WM_MENUCHAR: owner-drawn items have no text of the system's, so their
    // access keys are looked up in the captions here.
    static LRESULT MenuChar(HMENU menu, wchar_t key);

    void Refresh();
    bool OwnerDraw() const { return ownerDraw_; }
    // Owner-drawn items of the menu shown by the window, at the window's DPI.
    void Measure(MEASUREITEMSTRUCT& measure, HWND window) const;
    void Draw(const DRAWITEMSTRUCT& draw, HWND window) const;
    // The DPI the menu was last measured or drawn at; painters draw at it.
    UINT Dpi() const { return dpi_; }

    // Shows a pop-up menu at a screen point; the command goes to window.
    void Popup(HWND window, POINT screenPoint) const;

private:
    MenuItem& Insert(std::unique_ptr<MenuItem> item, UINT type);
    MenuItem* Append(HMENU parent, const MenuItemSpec& spec, bool topLevel);
    HMENU AttachSubMenu(MenuItem& item);

    ActionList& actions_;
    int observer_ = 0;
    win::UniqueMenu menu_;
    bool ownerDraw_;
    mutable UINT dpi_ = 96;
    MenuPainter painter_;
    std::vector<std::unique_ptr<MenuItem>> items_;
};

}  // namespace tessera::ui
