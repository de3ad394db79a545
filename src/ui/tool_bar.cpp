#include "ui/tool_bar.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "win/system/last_error.h"

namespace tessera::ui {

ToolBar::ToolBar(std::wstring name, Component* owner, HWND parent, UINT controlId,
                 ActionList& actions, std::span<const ToolButtonSpec> buttons)
    : Component(std::move(name), owner), actions_(actions) {
    bar_.reset(CreateWindowExW(0, TOOLBARCLASSNAMEW, L"",
                               WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS |
                                   CCS_NODIVIDER | CCS_NOPARENTALIGN | CCS_NORESIZE,
                               0, 0, 0, 0, parent,
                               reinterpret_cast<HMENU>(static_cast<UINT_PTR>(controlId)),
                               GetModuleHandleW(nullptr), nullptr));
    if (!bar_) win::ThrowLastError("CreateWindowEx(ToolbarWindow32)");
    const HWND bar = bar_.get();
    SendMessageW(bar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SendMessageW(bar, TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_DRAWDDARROWS);
    // The system's small tool bar images until the program brings its own artwork.
    SendMessageW(bar, TB_LOADIMAGES, IDB_STD_SMALL_COLOR, reinterpret_cast<LPARAM>(HINST_COMMCTRL));
    std::vector<TBBUTTON> table;
    for (const ToolButtonSpec& spec : buttons) {
        TBBUTTON button{};
        if (spec.style == ToolButtonStyle::Separator || !spec.command) {
            button.fsStyle = BTNS_SEP;
            button.iBitmap = 6;
        } else {
            const Action& action = actions_[spec.command];
            button.idCommand = static_cast<int>(action.Id());
            button.iBitmap = action.Spec().imageIndex >= 0 ? action.Spec().imageIndex : I_IMAGENONE;
            button.fsStyle = BTNS_BUTTON | (spec.style == ToolButtonStyle::Check ? BTNS_CHECK : 0) |
                             (spec.style == ToolButtonStyle::DropDown ? BTNS_DROPDOWN : 0);
            button.fsState = TBSTATE_ENABLED;
        }
        table.push_back(button);
    }
    SendMessageW(bar, TB_ADDBUTTONSW, table.size(), reinterpret_cast<LPARAM>(table.data()));
    const DWORD buttonSize = static_cast<DWORD>(SendMessageW(bar, TB_GETBUTTONSIZE, 0, 0));
    SetWindowPos(bar, nullptr, 0, 0, 0, HIWORD(buttonSize) + 4,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    observer_ = actions_.AddObserver([this] { Refresh(); });
    Refresh();
}

ToolBar::~ToolBar() {
    actions_.RemoveObserver(observer_);
}

void ToolBar::Refresh() {
    const int count = static_cast<int>(SendMessageW(bar_.get(), TB_BUTTONCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        TBBUTTON button{};
        SendMessageW(bar_.get(), TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&button));
        const Action* action = actions_.FromId(static_cast<UINT>(button.idCommand));
        if (!action || (button.fsStyle & BTNS_SEP)) continue;
        SendMessageW(bar_.get(), TB_ENABLEBUTTON, button.idCommand,
                     MAKELPARAM(action->Enabled(), 0));
        SendMessageW(bar_.get(), TB_CHECKBUTTON, button.idCommand,
                     MAKELPARAM(action->Checked(), 0));
    }
}

// A separator's bitmap index is its width. The control is centred vertically in the
// separator's rectangle, keeping its own height.
bool ToolBar::HostControl(HWND control, int width) {
    const HWND bar = bar_.get();
    TBBUTTON space{};
    space.iBitmap = width;
    space.fsStyle = BTNS_SEP;
    if (!SendMessageW(bar, TB_ADDBUTTONSW, 1, reinterpret_cast<LPARAM>(&space))) return false;
    const auto index = static_cast<WPARAM>(SendMessageW(bar, TB_BUTTONCOUNT, 0, 0) - 1);
    RECT slot{};
    if (!SendMessageW(bar, TB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&slot))) return false;
    RECT own{};
    GetWindowRect(control, &own);
    const int height = std::min<int>(own.bottom - own.top, slot.bottom - slot.top);
    SetParent(control, bar);
    return SetWindowPos(control, HWND_TOP, slot.left,
                        slot.top + (slot.bottom - slot.top - height) / 2, width, height,
                        SWP_NOACTIVATE) != FALSE;
}

void ToolBar::SetPopupHints(bool on) {
    popupHints_ = on;
    if (HWND tips = reinterpret_cast<HWND>(SendMessageW(bar_.get(), TB_GETTOOLTIPS, 0, 0))) {
        SendMessageW(tips, TTM_ACTIVATE, on, 0);
    }
}

bool ToolBar::HandleNotify(const NMHDR& header, LRESULT& result) {
    if (header.code == TTN_GETDISPINFOW) {
        auto& info = const_cast<NMTTDISPINFOW&>(reinterpret_cast<const NMTTDISPINFOW&>(header));
        const Action* action = actions_.FromId(static_cast<UINT>(header.idFrom));
        if (!action || header.hwndFrom !=
                           reinterpret_cast<HWND>(SendMessageW(bar_.get(), TB_GETTOOLTIPS, 0, 0)))
            return false;
        info.lpszText =
            popupHints_ ? const_cast<wchar_t*>(action->Hint().c_str()) : const_cast<wchar_t*>(L"");
        result = 0;
        return true;
    }
    if (header.hwndFrom != bar_.get()) return false;
    if (header.code == TBN_HOTITEMCHANGE) {
        const auto& hot = reinterpret_cast<const NMTBHOTITEM&>(header);
        const Action* action =
            (hot.dwFlags & HICF_LEAVING) ? nullptr : actions_.FromId(static_cast<UINT>(hot.idNew));
        if (onHint) onHint(action ? action->Hint() : std::wstring());
        result = 0;
        return true;
    }
    if (header.code == TBN_DROPDOWN) {
        const auto& drop = reinterpret_cast<const NMTOOLBARW&>(header);
        const Action* action = actions_.FromId(static_cast<UINT>(drop.iItem));
        HMENU menu = action && dropDownMenu ? dropDownMenu(*action) : nullptr;
        result = TBDDRET_DEFAULT;
        if (!menu) return true;
        RECT r{};
        SendMessageW(bar_.get(), TB_GETRECT, drop.iItem, reinterpret_cast<LPARAM>(&r));
        MapWindowPoints(bar_.get(), nullptr, reinterpret_cast<POINT*>(&r), 2);
        actions_.Update();
        TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN, r.left, r.bottom, 0,
                       GetParent(bar_.get()), nullptr);
        return true;
    }
    return false;
}

}  // namespace tessera::ui
