/*
 * Lays out a window's docked controls and routes its messages to them. A resize or the arrange
 * message places the children through the DockLayout. Commands from menus, shortcuts and the tool
 * bar go to the action list of MenuTarget(), and otherwise to the run-time menu entries of its
 * components. Hints are kept per control handle: the status bar shows them as the mouse or menu
 * selection moves, and a tooltip created on first use asks for their text through
 * TTN_GETDISPINFOW. A DPI change resizes a top-level window unless a KeepBounds lives, then
 * rescales the docked sizes, the font and the layout, in that order.
 */
#include "ui/form.h"

#include <commctrl.h>

#include "core/text/translation.h"
#include "ui/panel.h"
#include "win/desktop/dpi.h"
#include "win/system/last_error.h"

namespace tessera::ui {

void Form::Arrange() {
    RECT client{};
    // The whole client area is given to the dock, which subtracts each docked child from it in
    // turn.
    GetClientRect(Handle(), &client);
    dock_.Arrange(client);
}

void Form::SetStatusBar(std::unique_ptr<StatusBar> bar) {
    statusBar_ = std::move(bar);
    if (statusBar_) dock_.Add(statusBar_->Handle(), Align::Bottom);
}

void Form::SetToolBar(std::unique_ptr<ToolBar> bar) {
    toolBar_ = std::move(bar);
    if (!toolBar_) return;
    dock_.Add(toolBar_->Handle(), Align::Top);
    // Tool bar buttons report their hints here, so they reach the status bar like control hints
    // do.
    toolBar_->onHint = [this](const std::wstring& hint) { ShowHint(hint); };
}

// The pop-up asks for the text when it shows, so a control is added to it only once.
void Form::SetHint(HWND control, const std::wstring& hint) {
    const bool known = hints_.contains(control);
    hints_[control] = hint;
    // A control already known keeps its tool: the tooltip fetches the text each time it shows, so
    // the map update alone changes what it displays.
    if (known) return;
    if (!tooltip_) {
        tooltip_.reset(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                       WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                       CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Handle(),
                                       nullptr, GetModuleHandleW(nullptr), nullptr));
        if (!tooltip_) win::ThrowLastError("CreateWindowEx(tooltips_class32)");
        SendMessageW(tooltip_.get(), TTM_SETMAXTIPWIDTH, 0, 600);
        // A tooltip created after SetPopupHints(false) starts inactive, so the setting holds even
        // when made first.
        SendMessageW(tooltip_.get(), TTM_ACTIVATE, popupHints_, 0);
    }
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // TTF_IDISHWND makes uId the control's handle, which comes back as idFrom in TTN_GETDISPINFOW;
    // TTF_SUBCLASS lets the tooltip see the control's mouse messages itself.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(tooltip_.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

std::wstring Form::HintOf(HWND control) const {
    const auto found = hints_.find(control);
    return found != hints_.end() ? found->second : std::wstring();
}

void Form::RemoveHint(HWND control) {
    // Nothing to delete when the control had no hint or no tooltip exists yet, since a tool is
    // only added together with its first hint.
    if (!hints_.erase(control) || !tooltip_) return;
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    SendMessageW(tooltip_.get(), TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void Form::ShowHint(const std::wstring& hint) {
    if (statusBar_) statusBar_->SetHint(hint);
}

void Form::SetPopupHints(bool on) {
    popupHints_ = on;
    if (tooltip_) SendMessageW(tooltip_.get(), TTM_ACTIVATE, on, 0);
    // The tool bar keeps its own pop-up hints, so the switch is passed on to it.
    if (toolBar_) toolBar_->SetPopupHints(on);
}

void Form::SetFontSpec(const FontSpec& spec) {
    fontSpec_ = spec;
    ApplyFont();
}

// The Japanese faces of the design are often missing where Windows speaks another
// language: a translated interface shows the system's message font, which the system
// gives at the DPI asked for.
HFONT CreateFormFont(const FontSpec& spec, UINT dpi) {
    if (CurrentInterfaceLanguage() == InterfaceLanguage::Japanese)
        return win::CreateDesignFont(spec.face, spec.designPixels, dpi, spec.charset);
    // Other languages take the message font of the non-client metrics at the given DPI.
    NONCLIENTMETRICSW metrics = win::NonClientMetricsForDpi(dpi);
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

// Re-creates the font at the window's current DPI and hands it to every child.
void Form::ApplyFont() {
    font_.reset(CreateFormFont(fontSpec_, Dpi()));
    // EnumChildWindows visits every descendant, not just direct children, so controls inside
    // panels get the font too; TRUE asks each to redraw.
    EnumChildWindows(
        Handle(),
        [](HWND child, LPARAM font) -> BOOL {
            SendMessageW(child, WM_SETFONT, static_cast<WPARAM>(font), TRUE);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(font_.get()));
    // Both bars size themselves from the new font and DPI, so the Arrange that follows places them
    // at their new heights.
    if (statusBar_) statusBar_->FitToFont();
    if (toolBar_) toolBar_->ApplyDpi();
}

bool Form::TranslateShortcut(MSG& message) {
    Form* target = MenuTarget();
    if (!target || !target->actions_) return false;
    // The table is the menu target's, and the translated WM_COMMAND goes to this form, where
    // OnCommand hands it back to MenuTarget(); a null table means no shortcut.
    HACCEL table = target->actions_->Accelerators();
    return table && TranslateAcceleratorW(Handle(), table, &message);
}

namespace {

// The run-time menu entry with the command id among the menus below a component.
bool ExecuteMenuEntry(const Component& owner, UINT id) {
    // Depth first: a Menu child is asked for the id and not searched further, any other component
    // is searched below.
    for (Component* child : owner.Components()) {
        if (auto* menu = dynamic_cast<Menu*>(child); menu && menu->ExecuteEntry(id)) return true;
        if (!dynamic_cast<Menu*>(child) && ExecuteMenuEntry(*child, id)) return true;
    }
    return false;
}

}  // namespace

bool Form::RunCommand(UINT id) {
    // Action ids are tried before run-time entries, whose ids start at 0x8000.
    if (actions_ && actions_->ExecuteId(id)) return true;
    return ExecuteMenuEntry(*this, id);
}

LRESULT Form::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == ArrangeMessage()) {
        Arrange();
        return 0;
    }
    switch (message) {
        case WM_SIZE:
            // Children are placed before OnResize, so an override sees them at their new bounds.
            Arrange();
            OnResize();
            return 0;
        case WM_COMMAND: OnCommand(wParam, lParam); return 0;
        case WM_NOTIFY: return OnNotifyMessage(*reinterpret_cast<const NMHDR*>(lParam));
        // Falls through to default handling so the cursor is still set.
        case WM_SETCURSOR: OnSetCursor(reinterpret_cast<HWND>(wParam)); break;
        case WM_MENUSELECT:
            OnMenuSelect(reinterpret_cast<HMENU>(lParam), LOWORD(wParam), HIWORD(wParam));
            return 0;
        case WM_MENUCHAR: return Menu::MenuChar(reinterpret_cast<HMENU>(lParam), LOWORD(wParam));
        case WM_INITMENUPOPUP:
            // The target's actions update before its pop-up opens, so enabled and checked states
            // are current when shown.
            if (Form* t = MenuTarget(); t && t->actions_) t->actions_->Update();
            return 0;
        case WM_DRAWITEM: OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
        case WM_MEASUREITEM:
            OnMeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
            return TRUE;
        case WM_DPICHANGED:
            // The high word of wParam is the new DPI; lParam is the system's suggested window
            // rectangle.
            OnDpiChanged(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
            return 0;
        // A child window gets no suggested rectangle, so only its contents follow the current DPI.
        case WM_DPICHANGED_AFTERPARENT: OnDpiChanged(Dpi(), nullptr); return 0;
        case WM_GETFONT: return reinterpret_cast<LRESULT>(font_.get());
        default: break;
    }
    return DefaultHandling(message, wParam, lParam);
}

void Form::OnCommand(WPARAM wParam, LPARAM lParam) {
    const HWND control = reinterpret_cast<HWND>(lParam);
    const UINT id = LOWORD(wParam);
    // Menus and shortcuts (no control) and the tool bar run actions of the menu's form;
    // controls have had their commands reflected to their wrappers.
    if (control && !(toolBar_ && control == toolBar_->Handle())) return;
    Form* target = control ? this : MenuTarget();
    if (target) target->RunCommand(id);
}

LRESULT Form::OnNotifyMessage(const NMHDR& header) {
    LRESULT result = 0;
    if (toolBar_ && toolBar_->HandleNotify(header, result)) return result;
    if (header.code == TTN_GETDISPINFOW && header.hwndFrom == tooltip_.get()) {
        // idFrom is the control's handle (TTF_IDISHWND); the text pointer refers into the map, so
        // it stays valid until that hint changes or is removed.
        auto& info = const_cast<NMTTDISPINFOW&>(reinterpret_cast<const NMTTDISPINFOW&>(header));
        const auto found = hints_.find(reinterpret_cast<HWND>(header.idFrom));
        info.lpszText = found != hints_.end() ? const_cast<wchar_t*>(found->second.c_str())
                                              : const_cast<wchar_t*>(L"");
    }
    return result;
}

// Automatic hints: the hint of the control under the mouse, or of its nearest parent
// that has one. The tool bar reports its buttons itself.
void Form::OnSetCursor(HWND under) {
    if (toolBar_ && under == toolBar_->Handle()) return;
    // Walks up from the control and stops at the form; example: an edit without a hint inside a
    // panel that has one shows the panel's hint.
    for (HWND window = under; window && window != Handle(); window = GetParent(window)) {
        const auto found = hints_.find(window);
        if (found != hints_.end()) return ShowHint(found->second);
    }
    // No hint on the way up clears the status bar.
    ShowHint(L"");
}

const MenuItem* Form::MenuItemUnder(HMENU menu, UINT item, UINT flags) const {
    MENUITEMINFOW info{sizeof info};
    info.fMask = MIIM_DATA;
    // With MF_POPUP the item is a position, otherwise a command id, so the lookup mode follows the
    // flags.
    if (!GetMenuItemInfoW(menu, item, (flags & MF_POPUP) != 0, &info)) return nullptr;
    return reinterpret_cast<const MenuItem*>(info.dwItemData);
}

void Form::OnMenuSelect(HMENU menu, UINT item, UINT flags) {
    Form* target = MenuTarget();
    if (!target) return;
    const MenuItem* selected =
        (flags == 0xFFFF && !menu) ? nullptr : MenuItemUnder(menu, item, flags);
    const bool ours = selected && selected->menu;
    if (!ours) return target->ShowHint(L"");
    // An action's hint wins over the item's own, which run-time entries carry.
    target->ShowHint(selected->action ? selected->action->Hint() : selected->hint);
}

void Form::OnDrawItem(const DRAWITEMSTRUCT& draw) {
    if (draw.CtlType == ODT_MENU) {
        const auto* item = reinterpret_cast<const MenuItem*>(draw.itemData);
        // Each owner-drawn menu item carries its MenuItem as item data, whose menu paints it.
        if (item && item->menu) item->menu->Draw(draw, Handle());
        return;
    }
    if (statusBar_ && draw.hwndItem == statusBar_->Handle()) statusBar_->Draw(draw);
}

void Form::OnMeasureItem(MEASUREITEMSTRUCT& measure) {
    if (measure.CtlType != ODT_MENU) return;
    const auto* item = reinterpret_cast<const MenuItem*>(measure.itemData);
    if (item && item->menu) item->menu->Measure(measure, Handle());
}

// Follows the monitor's DPI: the system's suggested bounds (unless the program is placing
// the window itself), then the docked sizes, fonts (with them the tool bar) and layout.
void Form::OnDpiChanged(UINT dpi, const RECT* suggested) {
    const bool topLevel = !(GetWindowLongW(Handle(), GWL_STYLE) & WS_CHILD);
    // keepingBounds_ is set by a live KeepBounds while the program places the window itself.
    if (suggested && topLevel && !keepingBounds_) {
        SetWindowPos(Handle(), nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Docked sizes are rescaled before ApplyFont and Arrange, so the layout uses the new sizes
    // together with the bars resized by the font.
    dock_.FollowDpi(dpi);
    ApplyFont();
    Arrange();
}

// The previous flag is saved so nested KeepBounds restore correctly: an inner one ending leaves
// the flag set while the outer one lives.
Form::KeepBounds::KeepBounds(Form& form) : form_(form), previous_(form.keepingBounds_) {
    form_.keepingBounds_ = true;
}

Form::KeepBounds::~KeepBounds() {
    form_.keepingBounds_ = previous_;
}

}  // namespace tessera::ui
