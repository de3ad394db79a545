#include "app/create/layout_menus.h"

#include <cwctype>
#include <stdexcept>

#include "core/text/translation.h"

namespace tessera::app {
namespace {

using Slot = CreateMenuSlot;

// The entries of one kind of monitor sub-menu: the entry for every monitor (only with two
// or more monitors), then one per monitor numbered from 1.
struct MonitorEntries {
    const wchar_t* all;
    const wchar_t* each;  // %1 the monitor's number, %2 the access key (the same number)
    const wchar_t* namePrefix;
};
constexpr MonitorEntries kApplyEntries{TrLater(L"すべてのモニターを適用(&0)"),
                                       TrLater(L"モニター%1 を適用(&%2)"),
                                       L"__MenuItem_MonitorSet"};
constexpr MonitorEntries kCopyEntries{TrLater(L"モニター画像をコピー(&0)"),
                                      TrLater(L"モニター%1 の画像をコピー(&%2)"),
                                      L"__MenuItem_EditCopyMonitor"};
constexpr MonitorEntries kSaveEntries{TrLater(L"モニター画像に名前をつけて保存(&0)..."),
                                      TrLater(L"モニター%1 の画像に名前をつけて保存(&%2)..."),
                                      L"__MenuItem_SelMonitor"};

// With three monitors this gives four captions, the all-monitors caption first; with one monitor
// it gives only the numbered caption.
std::vector<std::wstring> MonitorCaptions(const MonitorEntries& entries, int monitorCount) {
    std::vector<std::wstring> captions;
    if (monitorCount >= 2) captions.push_back(Tr(entries.all));
    for (int k = 1; k <= monitorCount; ++k) captions.push_back(Tr(entries.each, k, k));
    return captions;
}

// The length of a numbered entry's key written in front, as English menus do: "&12 " in
// "&12 Monitor 12"; 0 for any other caption.
std::size_t LeadingNumberKey(const std::wstring& caption) {
    // "&12 Monitor 12" moves end from 1 to 3, finds the space there and returns 4. "&A", a bare
    // "&12" and any caption without a leading & return 0.
    if (caption.empty() || caption[0] != L'&') return 0;
    std::size_t end = 1;
    while (end < caption.size() && iswdigit(caption[end])) ++end;
    return end > 1 && end < caption.size() && caption[end] == L' ' ? end + 1 : 0;
}

}  // namespace

// Strips access keys for the list: a leading numbered key, each four-character "(&x)" group and
// any other &. For example, "Apply monitor 2(&2)" becomes "Apply monitor 2".
std::wstring WithoutAccessKey(const std::wstring& caption) {
    std::wstring text;
    for (std::size_t i = LeadingNumberKey(caption); i < caption.size(); ++i) {
        // The i + 3 < size test makes sure the closing parenthesis lies inside the string before
        // it is read.
        const bool group = caption[i] == L'(' && i + 3 < caption.size() && caption[i + 1] == L'&' &&
                           caption[i + 3] == L')';
        if (group) {
            // Skips the & and the key character; the loop's ++i then skips the closing
            // parenthesis.
            i += 3;
        } else if (caption[i] != L'&') {
            text.push_back(caption[i]);
        }
    }
    return text;
}

HMENU LayoutMenus::SubMenuOf(const Parent& parent) const {
    // With an item, the entries go into that item's sub-menu; without one, as for the drop-downs,
    // they go straight into the menu.
    return parent.item ? parent.menu.EnsureSubMenu(parent.item) : parent.menu.Handle();
}

// Entry i carries the tag i; entries built earlier under the parent go first.
void LayoutMenus::Fill(const Parent& parent, std::span<const std::wstring> captions,
                       const std::wstring& namePrefix, Click click, bool radio) {
    const HMENU sub = SubMenuOf(parent);
    parent.menu.ClearEntries(sub);
    for (std::size_t i = 0; i < captions.size(); ++i) {
        parent.menu.AddEntry(sub, {.caption = captions[i],
                                   .namePrefix = namePrefix,
                                   .tag = static_cast<LONG_PTR>(i),
                                   .radio = radio,
                                   .onClick = [this, click](ui::MenuItem& entry) {
                                       // The handler is read from clicks only when the entry is
                                       // clicked, and an unset handler is skipped.
                                       if (clicks.*click) (clicks.*click)(entry);
                                   }});
    }
}

// The colour entries are named after the item that holds them.
void LayoutMenus::BuildColorMenus(std::span<const std::wstring> names, int checked) {
    for (ui::Menu* menu : {&menus_.main, &menus_.monitorPopup}) {
        const Parent parent{*menu, Slot::Color};
        // Each menu's colour entries take their prefix from that menu's own colour item.
        Fill(parent, names, L"__" + menu->Item(Slot::Color).Name(), &LayoutMenuClicks::color, true);
        CheckAt(parent, checked);
    }
}

void LayoutMenus::BuildLayoutMenus(std::span<const std::wstring> styles,
                                   std::span<const std::wstring> origins,
                                   std::span<const std::wstring> positions) {
    struct Kind {
        CreateMenuSlot item;
        std::span<const std::wstring> captions;
        const wchar_t* namePrefix;  // the same in both menus
        Click click;
    };
    const Kind kinds[] = {
        {Slot::Style, styles, L"__MenuItem_SelStyle", &LayoutMenuClicks::style},
        {Slot::Origin, origins, L"__MenuItem_SelOrigin", &LayoutMenuClicks::origin},
        {Slot::Position, positions, L"__MenuItem_SelPos", &LayoutMenuClicks::position},
    };
    for (const Kind& kind : kinds) {
        for (ui::Menu* menu : {&menus_.main, &menus_.monitorPopup})
            Fill({*menu, kind.item}, kind.captions, kind.namePrefix, kind.click, true);
    }
}

// The apply entries are numbered like the apply list, which is filled from them.
std::vector<std::wstring> LayoutMenus::RebuildMonitorMenus(int monitorCount) {
    // Shifts the tags: with two or more monitors the all-monitors entry is tagged 0 and monitor k
    // is tagged k; with one monitor its only entry is tagged 1.
    const int firstTag = monitorCount >= 2 ? 0 : 1;
    const auto fill = [&](const Parent& parent, const MonitorEntries& entries, Click click,
                          bool radio) {
        Fill(parent, MonitorCaptions(entries, monitorCount), entries.namePrefix, click, radio);
        for (ui::MenuItem* entry : parent.menu.Entries(SubMenuOf(parent))) entry->tag += firstTag;
    };
    // Copy and save entries are plain commands; only the apply entries below are radio entries.
    for (const Parent& parent :
         {Parent{menus_.main, Slot::CopyMonitor}, Parent{menus_.monitorPopup, Slot::CopyMonitor},
          Parent{menus_.copyDropDown, {}}})
        fill(parent, kCopyEntries, &LayoutMenuClicks::copy, false);
    for (const Parent& parent :
         {Parent{menus_.main, Slot::SaveMonitor}, Parent{menus_.monitorPopup, Slot::SaveMonitor},
          Parent{menus_.saveDropDown, {}}})
        fill(parent, kSaveEntries, &LayoutMenuClicks::save, false);
    for (const Parent& parent :
         {Parent{menus_.main, Slot::Apply}, Parent{menus_.monitorPopup, Slot::Apply}})
        fill(parent, kApplyEntries, &LayoutMenuClicks::apply, true);
    // The apply captions are returned without their access keys, ready for the apply list.
    std::vector<std::wstring> captions;
    for (const std::wstring& caption : MonitorCaptions(kApplyEntries, monitorCount))
        captions.push_back(WithoutAccessKey(caption));
    return captions;
}

void LayoutMenus::CheckAt(const Parent& parent, int index) {
    const std::vector<ui::MenuItem*> entries = parent.menu.Entries(SubMenuOf(parent));
    // An index out of range, such as -1 for no selection, checks nothing.
    if (index < 0 || index >= static_cast<int>(entries.size())) return;
    parent.menu.SetEntryChecked(*entries[static_cast<std::size_t>(index)], true);
}

void LayoutMenus::Sync(int style, int origin, int position, int apply) {
    CheckAt({menus_.main, Slot::Style}, style);
    CheckAt({menus_.main, Slot::Origin}, origin);
    CheckAt({menus_.main, Slot::Position}, position);
    CheckAt({menus_.main, Slot::Apply}, apply);
}

void LayoutMenus::CheckStyle(int index) {
    CheckAt({menus_.main, Slot::Style}, index);
    CheckAt({menus_.monitorPopup, Slot::Style}, index);
}

void LayoutMenus::Check(ui::MenuItem& entry) {
    MenuOf(entry).SetEntryChecked(entry, true);
}

ui::Menu& LayoutMenus::MenuOf(const ui::MenuItem& entry) {
    for (ui::Menu* menu :
         {&menus_.main, &menus_.monitorPopup, &menus_.copyDropDown, &menus_.saveDropDown}) {
        if (entry.menu == menu) return *menu;
    }
    // Only entries of these four menus are accepted; any other entry throws std::logic_error.
    throw std::logic_error("a menu entry of another menu");
}

// Returns the entry's position among its siblings, not its tag, or -1 when it is not among them.
int LayoutMenus::IndexOf(const ui::MenuItem& entry) {
    const std::vector<ui::MenuItem*> entries = entry.menu->Entries(entry.parent);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i] == &entry) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace tessera::app
