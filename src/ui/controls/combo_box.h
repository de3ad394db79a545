#pragma once
// A combo box of text entries: a fixed list, or a list with an edit field. Only a choice in
// the list counts as a selection; typing leaves the box without one (index -1).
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
    int SelectedIndex() const;
    // Selects without running onSelect, as the platform does; -1 selects nothing.
    void SetSelectedIndex(int index);
    // Entries shown at once when the list is dropped down.
    void SetVisibleRows(int rows);
    // Wide enough for its longest entry beside the drop-down button.
    int IdealWidth() const override;

    std::function<void()> onSelect;
    std::function<void()> onEditChange;

protected:
    bool OnCommand(UINT code) override;

private:
    void DeselectListOnly();
};

// The text of a combo box's entry ("" for no entry).
std::wstring ComboEntryText(HWND combo, int index);

}  // namespace tessera::ui
