#pragma once
// A row of tabs, each carrying a caption and a value of the caller's. Owner-drawn tabs have
// a fixed height and are painted by the caller, who also sees the mouse over them, for
// example to give a glyph on a tab a cursor and a click of its own.
#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <string>

#include "ui/control.h"

namespace tessera::ui {

class TabControl : public Control {
public:
    using Control::Control;
    enum class Drawing { Owner, System };
    bool Create(HWND parent, RECT bounds, Drawing drawing = Drawing::Owner);

    // The new tab's index, -1 when it could not be inserted.
    int Insert(int index, const std::wstring& caption, LPARAM data = 0);
    bool Remove(int index);
    int Count() const;
    std::wstring Caption(int index) const;
    LPARAM Data(int index) const;
    int Current() const;  // -1 without tabs
    // Selects without running onChanging or onChange, as the platform does.
    void SetCurrent(int index);
    RECT ItemRect(int index) const;                      // in client coordinates
    int HitTest(POINT client) const;                     // the tab at a point, -1 for none
    RECT DisplayArea() const;                            // the client area below the tabs
    void SetPadding(int designWidth, int designHeight);  // around each caption, 96 DPI
    // The images of the tabs (not owned); a tab with an image is made wide enough for it.
    void SetImageList(HIMAGELIST images);
    bool SetItemImage(int index, int image);

    std::function<void()> onChange;
    std::function<bool()> onChanging;  // false keeps the current tab
    std::function<void(const OwnerDrawItem&)> onDrawItem;
    std::function<void(POINT)> onMouseMove;
    std::function<void(POINT, MouseButton)> onMouseUp;
    // Over the tab control's client area; true when it has set the cursor.
    std::function<bool(POINT)> onSetCursor;

protected:
    bool OnNotify(const NMHDR& header, LRESULT& result) override;
    bool OnDrawItem(const DRAWITEMSTRUCT& draw) override;
    std::optional<LRESULT> OnOwnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::optional<LRESULT> OnButtonUp(UINT message, WPARAM wParam, LPARAM lParam,
                                      MouseButton button);
    std::optional<LRESULT> OnSetCursorMessage(HWND under, UINT hitArea);
    void PaintPlainTab(const OwnerDrawItem& item) const;
};

}  // namespace tessera::ui
