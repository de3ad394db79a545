#pragma once
// A virtual owner-drawn list box with extended selection: the control stores no rows, only
// their count and selection marks, so 100,000 rows cost nothing; onDrawItem paints each
// visible row from the caller's data. Rows have a fixed height designed at 96 DPI.
#include <windows.h>

#include <functional>
#include <vector>

#include "ui/control.h"

namespace tessera::ui {

class ListBox : public Control {
public:
    using Control::Control;
    bool Create(HWND parent, RECT bounds);

    void SetRowHeight(int designPixels);
    int RowHeight() const;  // in pixels at the control's DPI
    bool SetCount(int count);
    int Count() const;
    int TopIndex() const;
    void SetTopIndex(int index);
    // The focus row of the multiple selection (-1 without rows).
    int Caret() const;
    void SetCaret(int index);

    std::vector<int> SelectedIndices() const;
    int SelectedCount() const;
    bool IsSelected(int index) const;
    void Select(int index, bool selected = true);
    void SelectRange(int first, int last, bool selected = true);  // both ends included
    void ClearSelection();
    // The rows below move up one, with their selection marks.
    void DeleteRow(int index);

    // Nested pairs: only the last resume redraws, once.
    void SuspendRedraw();
    void ResumeRedraw();
    void InvalidateRow(int index);
    RECT ItemRect(int index) const;
    int HitTest(POINT client) const;  // the row at a client point, -1 for none

    std::function<void()> onSelChange;
    std::function<void()> onDoubleClick;
    std::function<void(const OwnerDrawItem&)> onDrawItem;
    // The pop-up menu key or right button, at a screen point.
    std::function<void(POINT)> onContextMenu;

protected:
    bool OnCommand(UINT code) override;
    bool OnDrawItem(const DRAWITEMSTRUCT& draw) override;
    std::optional<LRESULT> OnOwnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void ApplyRowHeight();
    void OnContextMenu(LPARAM position);

    int rowDesignHeight_ = 16;
    int redrawSuspensions_ = 0;
};

}  // namespace tessera::ui
