/*
 * Wraps a combo box: it creates the box with the style of its kind, edits entries, item data and
 * heights through CB_ messages, and measures the width its longest entry needs. A reflected
 * CBN_SELCHANGE runs onSelect. CBN_EDITCHANGE first clears the selection of the open list, then
 * runs onEditChange. Derived boxes pass their own CBS_ styles through CreateOfType and their entry
 * margins through EntryMargins.
 */
#include "ui/controls/combo_box.h"

#include <commctrl.h>

#include <algorithm>

namespace tessera::ui {

bool ComboBox::Create(HWND parent, RECT bounds, ComboKind kind) {
    return CreateOfType(
        parent, bounds,
        kind == ComboKind::DropDown ? CBS_DROPDOWN | CBS_AUTOHSCROLL : CBS_DROPDOWNLIST);
}

bool ComboBox::CreateOfType(HWND parent, RECT bounds, DWORD type) {
    return CreateControl(WC_COMBOBOXW, L"", WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | type, 0, parent,
                         bounds);
}

int ComboBox::Add(const std::wstring& text) {
    const auto index =
        static_cast<int>(Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
    // CB_ERR and CB_ERRSPACE, both negative, become -1.
    return index < 0 ? -1 : index;
}

int ComboBox::Insert(int index, const std::wstring& text) {
    const auto inserted = static_cast<int>(
        Send(CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.c_str())));
    return inserted < 0 ? -1 : inserted;
}

bool ComboBox::Remove(int index) {
    // CB_DELETESTRING answers CB_ERR for an index that names no entry.
    return Send(CB_DELETESTRING, static_cast<WPARAM>(index)) != CB_ERR;
}

void ComboBox::Clear() {
    Send(CB_RESETCONTENT);
}

int ComboBox::Count() const {
    return static_cast<int>(Send(CB_GETCOUNT));
}

namespace {

constexpr int kTextMargin = 6;  // around the text of the selection field, 96-DPI pixels

}  // namespace

int ComboBox::IdealWidth() const {
    int widest = 0;
    // Entries are measured without access keys, so an "&" counts as a character.
    for (int i = 0; i < Count(); ++i) widest = std::max<int>(widest, TextExtent(ItemText(i)).cx);
    // With 25 pixels of chrome, a 6-pixel margin and an 80-pixel entry, the result is 111.
    return ChromeWidth() + EntryMargins() + widest;
}

int ComboBox::EntryMargins() const {
    return Scale(kTextMargin);
}

// The window less its text area: the frame and the drop-down button.
int ComboBox::ChromeWidth() const {
    COMBOBOXINFO info{sizeof info};
    // Without the info, the whole width counts as chrome. Otherwise a 120-pixel box with a
    // 95-pixel text area gives 25.
    if (!GetComboBoxInfo(Handle(), &info)) return Bounds().Width();
    return Bounds().Width() - (info.rcItem.right - info.rcItem.left);
}

std::wstring ComboBox::ItemText(int index) const {
    const auto length = Send(CB_GETLBTEXTLEN, static_cast<WPARAM>(index));
    // An index that names no entry gives an empty string.
    if (length == CB_ERR) return {};
    // One extra character for the terminating null CB_GETLBTEXT writes.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied =
        Send(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(copied == CB_ERR ? 0 : static_cast<std::size_t>(copied));
    return text;
}

LPARAM ComboBox::ItemData(int index) const {
    return Send(CB_GETITEMDATA, static_cast<WPARAM>(index));
}

void ComboBox::SetItemData(int index, LPARAM data) {
    Send(CB_SETITEMDATA, static_cast<WPARAM>(index), data);
}

int ComboBox::ItemHeight(int index) const {
    return static_cast<int>(Send(CB_GETITEMHEIGHT, static_cast<WPARAM>(index)));
}

void ComboBox::SetItemHeight(int index, int height) {
    Send(CB_SETITEMHEIGHT, static_cast<WPARAM>(index), height);
}

bool ComboBox::DroppedDown() const {
    return Send(CB_GETDROPPEDSTATE) != FALSE;
}

int ComboBox::SelectedIndex() const {
    return static_cast<int>(Send(CB_GETCURSEL));
}

void ComboBox::SetSelectedIndex(int index) {
    Send(CB_SETCURSEL, static_cast<WPARAM>(index));
}

void ComboBox::SetVisibleRows(int rows) {
    Send(CB_SETMINVISIBLE, static_cast<WPARAM>(rows));
}

bool ComboBox::OnCommand(UINT code) {
    switch (code) {
        case CBN_SELCHANGE: return Invoke(onSelect);
        // The list is deselected before the callback runs, so the entry matching the typed text is
        // no longer marked.
        case CBN_EDITCHANGE: DeselectListOnly(); return Invoke(onEditChange);
        default: return false;
    }
}

// While the list is dropped down the platform selects the entry that starts with the typed
// text. CB_SETCURSEL(-1) would also empty the edit field, so the list itself is deselected.
void ComboBox::DeselectListOnly() {
    // Nothing to do when the box already has no selection.
    if (SelectedIndex() < 0) return;
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (GetComboBoxInfo(Handle(), &info) && info.hwndList) {
        // Sent to the list window itself rather than the combo box, so the edit field keeps the
        // typed text.
        SendMessageW(info.hwndList, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    }
}

}  // namespace tessera::ui
