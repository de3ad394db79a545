#include "ui/controls/combo_box.h"

#include <commctrl.h>

#include <algorithm>

namespace tessera::ui {

std::wstring ComboEntryText(HWND combo, int index) {
    const auto length = SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == CB_ERR) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied = SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(index),
                                     reinterpret_cast<LPARAM>(text.data()));
    text.resize(copied == CB_ERR ? 0 : static_cast<std::size_t>(copied));
    return text;
}

bool ComboBox::Create(HWND parent, RECT bounds, ComboKind kind) {
    const DWORD type =
        kind == ComboKind::DropDown ? CBS_DROPDOWN | CBS_AUTOHSCROLL : CBS_DROPDOWNLIST;
    return CreateControl(WC_COMBOBOXW, L"", WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | type, 0, parent,
                         bounds);
}

int ComboBox::Add(const std::wstring& text) {
    const auto index =
        static_cast<int>(Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
    return index < 0 ? -1 : index;
}

int ComboBox::Insert(int index, const std::wstring& text) {
    const auto inserted = static_cast<int>(
        Send(CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.c_str())));
    return inserted < 0 ? -1 : inserted;
}

bool ComboBox::Remove(int index) {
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
    for (int i = 0; i < Count(); ++i) widest = std::max<int>(widest, TextExtent(ItemText(i)).cx);
    return ComboChromeWidth() + widest + Scale(kTextMargin);
}

std::wstring ComboBox::ItemText(int index) const {
    return ComboEntryText(Handle(), index);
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
        case CBN_EDITCHANGE: DeselectListOnly(); return Invoke(onEditChange);
        default: return false;
    }
}

// While the list is dropped down the platform selects the entry that starts with the typed
// text. CB_SETCURSEL(-1) would also empty the edit field, so the list itself is deselected.
void ComboBox::DeselectListOnly() {
    if (SelectedIndex() < 0) return;
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (GetComboBoxInfo(Handle(), &info) && info.hwndList) {
        SendMessageW(info.hwndList, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    }
}

}  // namespace tessera::ui
