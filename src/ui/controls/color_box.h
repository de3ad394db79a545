#pragma once
// TMyColorBox: an owner-drawn drop-down list of colours. Entry 0 "カスタム..." holds a
// colour of the user's choice: choosing it opens the colour dialog, and the choice counts
// (onSelect runs) only when the dialog is confirmed; otherwise the previous entry comes
// back. Then come the 16 standard colours; the desktop colour can be inserted.
#include <windows.h>

#include <functional>
#include <string>

#include "core/color.h"
#include "ui/control.h"
#include "win/dialogs/color_dialog.h"

namespace tessera::ui {

class TMyColorBox : public Control {
public:
    using Control::Control;
    bool Create(HWND parent, RECT bounds);

    // "デスクトップ" with the reference to the desktop's system colour; the custom entry
    // stays first.
    void InsertDesktopEntry(int index);
    int Count() const;
    Color ColorAt(int index) const;  // 0 (black) for no entry
    std::wstring NameAt(int index) const;
    int SelectedIndex() const;
    // Selects without running onSelect; -1 selects nothing.
    void SetSelectedIndex(int index);
    Color SelectedColor() const;
    Color CustomColor() const;
    void SetCustomColor(Color color);
    // Runs the colour dialog from the custom colour; whether the user confirmed a new one.
    // The selection stays as it is.
    bool PickCustomColor();
    // Wide enough for the swatch and the longest name beside the drop-down button.
    int IdealWidth() const override;

    std::function<void()> onSelect;

protected:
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
