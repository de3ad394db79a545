/*
 * Builds a native menu bar or pop-up from a table of item specs, where a deeper level opens a
 * sub-menu under the item before it. Each native item stores a pointer to its MenuItem, owned in
 * items_ with its parent menu handle and position; the form's draw, measure, select and
 * menu-character handlers find it through that pointer. An observer on the action list re-runs
 * Refresh so captions, shortcuts and states follow the actions. Run-time entries are added to and
 * cleared from a given parent menu, get ids from a cycling range, and run their click handlers
 * through ExecuteEntry.
 */
#include "ui/menu.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "core/text/translation.h"
#include "win/desktop/dpi.h"
#include "win/system/handles.h"
#include "win/system/last_error.h"

namespace tessera::ui {
namespace {

// Ids of entries built at run time: above every command id, below the system's.
constexpr UINT kFirstEntryId = 0x8000;
// The counter is shared by all menus and wraps: after 0xEFFF comes 0x8000 again, so ids repeat
// only after 0x7000 (28672) entries.
constexpr UINT kLastEntryId = 0xEFFF;

UINT NextEntryId() {
    static UINT next = kFirstEntryId;
    const UINT id = next;
    next = next == kLastEntryId ? kFirstEntryId : next + 1;
    return id;
}

// Menus are created once per page; failing to get one is out of resources.
HMENU NewMenu(HMENU menu) {
    // Receives the result of CreateMenu or CreatePopupMenu and throws with the last error when it
    // is null.
    if (!menu) win::ThrowLastError("CreateMenu");
    return menu;
}

}  // namespace

Menu::Menu(std::wstring name, Component* owner, ActionList& actions,
           std::span<const MenuItemSpec> items, Kind kind, bool ownerDraw)
    : Component(std::move(name), owner),
      actions_(actions),
      menu_(NewMenu(kind == Kind::Bar ? CreateMenu() : CreatePopupMenu())),
      ownerDraw_(ownerDraw) {
    // The parent of each level; an item followed by a deeper one opens a sub-menu.
    std::vector<HMENU> parents = {menu_.get()};
    // Example with levels 0, 1, 1, 0: the first item goes in the top menu and gets a sub-menu, the
    // next two go in it, and the last item's resize drops the sub-menu so it goes back in the top
    // menu.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const MenuItemSpec& spec = items[i];
        parents.resize(static_cast<std::size_t>(spec.level) + 1);
        // Only level-0 items of a bar are top-level; Refresh gives them no shortcut text.
        MenuItem* item = Append(parents.back(), spec, kind == Kind::Bar && spec.level == 0);
        if (i + 1 < items.size() && items[i + 1].level > spec.level)
            parents.push_back(AttachSubMenu(*item));
    }
    // The observer captures this, which is why the destructor removes it.
    observer_ = actions_.AddObserver([this] { Refresh(); });
    Refresh();
}

// Destroying the menu bar or pop-up destroys its sub-menus with it.
Menu::~Menu() {
    actions_.RemoveObserver(observer_);
}

// A slot names one item of the menu, so that Item finds the one the table meant.
MenuItem* Menu::Append(HMENU parent, const MenuItemSpec& spec, bool topLevel) {
    const auto inSlot = [&](const auto& other) { return other->slot == spec.slot; };
    // Items without a slot may repeat; two with the same slot would make Item ambiguous.
    if (spec.slot && std::ranges::any_of(items_, inSlot))
        throw std::logic_error("two items of a menu table in one slot");
    auto item = std::make_unique<MenuItem>(spec.name ? spec.name : L"", *this);
    item->action = spec.command ? &actions_[spec.command] : nullptr;
    const std::wstring_view caption = spec.caption ? spec.caption : L"";
    // Only an item without a command whose caption is the separator text becomes a separator; its
    // caption is kept untranslated while others go through Tr.
    item->separator = !item->action && caption == kSeparator;
    item->caption = item->separator ? std::wstring(caption) : Tr(caption);
    item->parent = parent;
    // Items without an action have id 0, which ItemAt never matches by id.
    item->id = item->action ? item->action->Id() : 0;
    item->slot = spec.slot;
    item->topLevel = topLevel;
    const UINT type = item->separator ? MFT_SEPARATOR : (ownerDraw_ ? MFT_OWNERDRAW : MFT_STRING);
    return &Insert(std::move(item), type);
}

// Adds the item at the end of its parent and makes it a child of this menu in the
// component tree.
MenuItem& Menu::Insert(std::unique_ptr<MenuItem> item, UINT type) {
    // Appending at the current count gives the item's index; every later by-position call uses it,
    // so ClearEntries must shift it on deletions.
    item->position = static_cast<UINT>(GetMenuItemCount(item->parent));
    MENUITEMINFOW info{sizeof info};
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_DATA | MIIM_STRING;
    info.fType = type;
    info.wID = item->id;
    // The pointer stays valid after the unique_ptr moves into items_, since the MenuItem itself
    // does not move.
    info.dwItemData = reinterpret_cast<ULONG_PTR>(item.get());
    std::wstring text = item->Caption();
    info.dwTypeData = text.data();
    if (!InsertMenuItemW(item->parent, item->position, TRUE, &info))
        win::ThrowLastError("InsertMenuItem");
    item->SetOwner(this);
    items_.push_back(std::move(item));
    return *items_.back();
}

MenuItem& Menu::AddEntry(HMENU parent, MenuEntrySpec spec) {
    auto entry = std::make_unique<MenuItem>(UniqueName(spec.namePrefix), *this);
    entry->caption = std::move(spec.caption);
    entry->parent = parent;
    // Run-time entries take ids from the cycling range above the command ids.
    entry->id = NextEntryId();
    entry->runTime = true;
    entry->tag = spec.tag;
    entry->radio = spec.radio;
    entry->onClick = std::move(spec.onClick);
    entry->hint = std::move(spec.hint);
    entry->onDraw = std::move(spec.onDraw);
    const UINT type = (ownerDraw_ && spec.ownerDraw ? MFT_OWNERDRAW : MFT_STRING) |
                      (entry->radio ? MFT_RADIOCHECK : 0);
    return Insert(std::move(entry), type);
}

void Menu::ClearEntries(HMENU parent) {
    // Entries come sorted by position, and each deletion shifts the later siblings down; example:
    // entries at 3 and 4: after deleting 3, the other is at 3 when its turn comes.
    for (MenuItem* entry : Entries(parent)) {
        DeleteMenu(parent, entry->position, MF_BYPOSITION);
        for (const auto& sibling : items_) {
            if (sibling->parent == parent && sibling->position > entry->position)
                --sibling->position;
        }
        // The MenuItem is destroyed here, after its position was last used.
        std::erase_if(items_, [entry](const auto& item) { return item.get() == entry; });
    }
}

std::vector<MenuItem*> Menu::Entries(HMENU parent) const {
    std::vector<MenuItem*> entries;
    for (const auto& item : items_) {
        if (item->runTime && item->parent == parent) entries.push_back(item.get());
    }
    std::sort(entries.begin(), entries.end(),
              [](const MenuItem* a, const MenuItem* b) { return a->position < b->position; });
    return entries;
}

void Menu::SetEntryChecked(MenuItem& entry, bool checked) {
    if (checked && entry.radio) {
        for (MenuItem* sibling : Entries(entry.parent)) {
            // Checking a radio entry unchecks the other radio entries of the same parent, so at
            // most one of them shows checked.
            if (sibling != &entry && sibling->radio)
                CheckMenuItem(sibling->parent, sibling->position, MF_BYPOSITION | MF_UNCHECKED);
        }
    }
    CheckMenuItem(entry.parent, entry.position,
                  MF_BYPOSITION | (checked ? MF_CHECKED : MF_UNCHECKED));
}

bool Menu::EntryChecked(const MenuItem& entry) const {
    return (GetMenuState(entry.parent, entry.position, MF_BYPOSITION) & MF_CHECKED) != 0;
}

void Menu::SetEntryEnabled(MenuItem& entry, bool enabled) {
    EnableMenuItem(entry.parent, entry.position,
                   MF_BYPOSITION | (enabled ? MF_ENABLED : MF_GRAYED));
}

bool Menu::ExecuteEntry(UINT id) {
    for (const auto& item : items_) {
        if (!item->runTime || item->id != id) continue;
        // A copy runs, so that the handler may rebuild the menu that holds its entry.
        const auto onClick = item->onClick;
        if (onClick) onClick(*item);
        // A matching entry counts as run even without a handler, so the id is not looked for
        // elsewhere.
        return true;
    }
    return false;
}

// A new, empty sub-menu under the item; the parent menu owns and destroys it.
HMENU Menu::AttachSubMenu(MenuItem& item) {
    item.subMenu = NewMenu(CreatePopupMenu());
    MENUITEMINFOW info{sizeof info};
    info.fMask = MIIM_SUBMENU;
    info.hSubMenu = item.subMenu;
    // The sub-menu handle is set on the existing native item by position; the item keeps it in
    // subMenu for later lookups.
    SetMenuItemInfoW(item.parent, item.position, TRUE, &info);
    return item.subMenu;
}

MenuItem& Menu::Item(MenuSlot slot) const {
    for (const auto& item : items_) {
        // A null slot never matches, so Item(null) always throws.
        if (slot && item->slot == slot) return *item;
    }
    throw std::out_of_range("no menu item in this slot");
}

const MenuItem* Menu::ItemAt(HMENU parent, UINT item, bool byPosition) const {
    for (const auto& entry : items_) {
        if (entry->parent != parent) continue;
        // By position any item of the parent can match; by id only items with an action or
        // run-time entries can.
        if (byPosition ? entry->position == item : (entry->id == item && entry->id != 0))
            return entry.get();
    }
    return nullptr;
}

HMENU Menu::EnsureSubMenu(MenuSlot slot) {
    MenuItem& item = Item(slot);
    // Repeated calls return the same sub-menu rather than attaching another.
    return item.subMenu ? item.subMenu : AttachSubMenu(item);
}

std::vector<std::wstring> Menu::Captions(HMENU menu) {
    std::vector<std::wstring> captions;
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        MENUITEMINFOW info{sizeof info};
        info.fMask = MIIM_FTYPE | MIIM_DATA;
        GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
        // Separators read as "-", items built here by their caption, and foreign items by their
        // menu string, cut to 255 characters.
        if (info.fType & MFT_SEPARATOR) {
            captions.push_back(L"-");
        } else if (const auto* item = reinterpret_cast<const MenuItem*>(info.dwItemData)) {
            captions.push_back(item->Caption());
        } else {
            wchar_t text[256] = {};
            GetMenuStringW(menu, static_cast<UINT>(i), text, 256, MF_BYPOSITION);
            captions.push_back(text);
        }
    }
    return captions;
}

namespace {

// The character after the caption's access-key "&" ("&&" is a plain "&"), or 0.
wchar_t AccessKey(const std::wstring& caption) {
    // Examples: "Save &As" gives 'A'; "Salt && &Pepper" skips the escaped pair and gives 'P'; a
    // caption ending in "&" gives 0.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != L'&') continue;
        if (caption[i + 1] != L'&') return caption[i + 1];
        ++i;
    }
    return 0;
}

wchar_t Upper(wchar_t c) {
    // CharUpperW with a zero high word treats the value as one character and returns it
    // upper-cased in the low word.
    return static_cast<wchar_t>(reinterpret_cast<std::uintptr_t>(
        CharUpperW(reinterpret_cast<wchar_t*>(static_cast<std::uintptr_t>(c)))));
}

}  // namespace

// Owner-drawn items leave the system no text to find access keys in, so the first enabled item
// whose key matches case-insensitively is executed by index; otherwise the key is ignored.
LRESULT Menu::MenuChar(HMENU menu, wchar_t key) {
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        MENUITEMINFOW info{sizeof info};
        info.fMask = MIIM_DATA | MIIM_STATE;
        if (!GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info) || !info.dwItemData)
            continue;
        const auto* item = reinterpret_cast<const MenuItem*>(info.dwItemData);
        const wchar_t access = AccessKey(item->Caption());
        if (access && Upper(access) == Upper(key) && !(info.fState & MFS_DISABLED))
            return MAKELRESULT(i, MNC_EXECUTE);
    }
    return MAKELRESULT(0, MNC_IGNORE);
}

// Brings every item in step with its action: caption, shortcut, enabled and checked.
void Menu::Refresh() {
    for (const auto& item : items_) {
        // Separators and run-time entries have no action and keep the state set by SetEntryChecked
        // and SetEntryEnabled.
        if (!item->action) continue;
        const Action& action = *item->action;
        MENUITEMINFOW info{sizeof info};
        info.fMask = MIIM_STATE | MIIM_FTYPE;
        info.fType = ownerDraw_ ? MFT_OWNERDRAW : MFT_STRING;
        // Actions in a group show a radio mark instead of a check.
        if (action.Spec().groupIndex != 0) info.fType |= MFT_RADIOCHECK;
        info.fState = (action.Enabled() ? MFS_ENABLED : MFS_DISABLED) |
                      (action.Checked() ? MFS_CHECKED : MFS_UNCHECKED);
        std::wstring text = item->Caption();
        if (!item->topLevel && !action.ShortcutText().empty())
            text += L"\t" + action.ShortcutText();
        // Owner-drawn items get no text; the painter draws the caption from the MenuItem.
        if (!ownerDraw_) {
            info.fMask |= MIIM_STRING;
            info.dwTypeData = text.data();
        }
        SetMenuItemInfoW(item->parent, item->position, TRUE, &info);
    }
}

void Menu::Measure(MEASUREITEMSTRUCT& measure, HWND window) const {
    const auto* item = reinterpret_cast<const MenuItem*>(measure.itemData);
    if (!item) return;
    // Menus measure and draw at the DPI of the window that shows them, cached for the painter.
    dpi_ = win::DpiOfWindow(window);
    const win::WindowDc dc(window);
    painter_.Measure(measure, *item, dc.get(), dpi_);
}

// An entry that paints itself (a program with its icon) does; the painter does the rest.
void Menu::Draw(const DRAWITEMSTRUCT& draw, HWND window) const {
    const auto* item = reinterpret_cast<const MenuItem*>(draw.itemData);
    if (!item) return;
    dpi_ = win::DpiOfWindow(window);
    // The entry's own painter takes over the whole item.
    if (item->onDraw) return item->onDraw(draw, *item);
    painter_.Draw(draw, *item, dpi_);
}

void Menu::Popup(HWND window, POINT screenPoint) const {
    // States update before the menu shows; the chosen command reaches the window as WM_COMMAND,
    // and TPM_RIGHTBUTTON lets the right button choose too.
    actions_.Update();
    TrackPopupMenu(menu_.get(), TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, screenPoint.x,
                   screenPoint.y, 0, window, nullptr);
}

}  // namespace tessera::ui
