#pragma once
// A combo box of text entries: a fixed list, or a list with an edit field. Only a choice in
// the list counts as a selection; typing leaves the box without one (index -1). Boxes that
// paint their entries (the colour box) build on it.
#include <windows.h>

#include <functional>
#include <string>

#include "ui/control.h"

namespace tessera::ui {

enum class ComboKind { DropDownList, DropDown };

class ComboBox : public Control {
public:
    using Control::Control;
    bool Create(HWND parent, RECT bounds, ComboKind kind);

    int Add(const std::wstring& text);  // the new entry's index, -1 when out of memory
    int Insert(int index, const std::wstring& text);
    bool Remove(int index);
    void Clear();
    int Count() const;
    std::wstring ItemText(int index) const;
    // A value the entry carries beside its text.
    LPARAM ItemData(int index) const;
    void SetItemData(int index, LPARAM data);
    int SelectedIndex() const;
    // Selects without running onSelect, as the platform does; -1 selects nothing.
    virtual void SetSelectedIndex(int index);
    bool DroppedDown() const;
    // Entries shown at once when the list is dropped down.
    void SetVisibleRows(int rows);
    // Wide enough for its longest entry beside the drop-down button.
    int IdealWidth() const override;

    std::function<void()> onSelect;
    std::function<void()> onEditChange;

protected:
    // `type`: the CBS_ styles of the kind of box.
    bool CreateOfType(HWND parent, RECT bounds, DWORD type);
    // The height of the entries (-1: of the selection field), for boxes that paint them.
    int ItemHeight(int index) const;
    void SetItemHeight(int index, int height);
    // What an entry shows beside its text, in pixels.
    virtual int EntryMargins() const;
    bool OnCommand(UINT code) override;

private:
    int ChromeWidth() const;
    void DeselectListOnly();
};

}  // namespace tessera::ui
