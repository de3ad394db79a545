#pragma once
// TMyColorBox: an owner-drawn drop-down list of colours, a combo box whose entries carry
// their colour. Entry 0 "カスタム..." holds a colour of the user's choice: choosing it
// opens the colour dialog, and the choice counts (onSelect runs) only when the dialog is
// confirmed; otherwise the previous entry comes back. Then come the 16 standard colours;
// the desktop colour can be inserted.
#include <windows.h>

#include <functional>
#include <string>

#include "core/color.h"
#include "ui/controls/combo_box.h"
#include "win/dialogs/color_dialog.h"

namespace tessera::ui {

class TMyColorBox : public ComboBox {
public:
    using ComboBox::ComboBox;
    bool Create(HWND parent, RECT bounds);

    // "デスクトップ" with the reference to the desktop's system colour; the custom entry
    // stays first.
    void InsertDesktopEntry(int index);
    Color ColorAt(int index) const;  // 0 (black) for no entry
    // Selects without running onSelect; -1 selects nothing.
    void SetSelectedIndex(int index) override;
    Color SelectedColor() const;
    Color CustomColor() const;
    void SetCustomColor(Color color);
    // Runs the colour dialog from the custom colour; whether the user confirmed a new one.
    // The selection stays as it is.
    bool PickCustomColor();

protected:
    // The swatch and the gaps around the name.
    int EntryMargins() const override;
    bool OnCommand(UINT code) override;
    bool OnDrawItem(const DRAWITEMSTRUCT& draw) override;
    std::optional<LRESULT> OnOwnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void AddEntry(int index, const std::wstring& name, Color color);
    void ApplyEntryHeight();
    void OnSelectionChange();
    void OnCloseUp();

    win::TMyColorDialog dialog_;  // keeps the dialog's custom colours between showings
    int chosenIndex_ = -1;        // the entry to return to when the custom colour is cancelled
    bool picking_ = false;
    bool customPending_ = false;  // the open list rests on the custom entry
};

}  // namespace tessera::ui
