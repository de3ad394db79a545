/*
 * Wraps one child control window: CreateControl creates it with a free sibling id and the nearest
 * ancestor's font, then stores the wrapper pointer both as a window property and as subclass data.
 * Destroy, or WM_NCDESTROY when the parent takes the control down, removes both again. A parent
 * passes its WM_COMMAND, WM_NOTIFY, WM_DRAWITEM, WM_MEASUREITEM and WM_CTLCOLOR* messages to
 * Reflect, which finds the sender's wrapper through the property and calls its virtual handler. An
 * unclaimed message yields nothing, so the parent handles it itself. SubclassProc offers the
 * control's own messages to OnOwnMessage first and keeps exceptions inside.
 */
#include "ui/control.h"

#include <commctrl.h>

#include <exception>

#include "ui/window.h"
#include "win/desktop/dpi.h"

namespace tessera::ui {
namespace {

// The property under which CreateControl stores the wrapper; FromHandle reads it back, so a window
// without it has no wrapper.
constexpr wchar_t kWrapperProperty[] = L"Tessera.Control";
// RemoveWindowSubclass finds the subclass only by this same procedure and id.
constexpr UINT_PTR kSubclassId = 1;
constexpr UINT kFirstControlId = 1000;
// FreeControlId scans ids from 1000 up to this bound.
constexpr UINT kLastControlId = 0xEFFF;  // WM_COMMAND carries 16 bits; 0xFFFF means "static"

void RegisterCommonControlClasses() {
    // The lambda runs once per process, on the first CreateControl; later calls only read the
    // static.
    [[maybe_unused]] static const bool registered = [] {
        INITCOMMONCONTROLSEX classes{sizeof classes,
                                     ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_PROGRESS_CLASS};
        return InitCommonControlsEx(&classes) != FALSE;
    }();
}

// WM_MEASUREITEM names a control only by its id, so ids must differ among siblings.
UINT FreeControlId(HWND parent) {
    // Takes the first id that no child of parent holds: with 1000 and 1001 taken it returns 1002,
    // and ids of destroyed controls come free again.
    for (UINT id = kFirstControlId; id <= kLastControlId; ++id) {
        if (!GetDlgItem(parent, static_cast<int>(id))) return id;
    }
    // 0 when every id in the range is taken; CreateControl then passes 0 as the id.
    return 0;
}

// Our windows do not all answer WM_GETFONT, so the nearest ancestor with a font decides.
HFONT InheritedFont(HWND parent) {
    // Starts with parent itself and climbs through GetParent; null when no ancestor has a font,
    // and CreateControl then sends no WM_SETFONT.
    for (HWND window = parent; window; window = GetParent(window)) {
        if (auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0))) {
            return font;
        }
    }
    return nullptr;
}

}  // namespace

Control::~Control() {
    // Destroy does nothing when the window has already died with its parent.
    Destroy();
}

// Creates the control, attaches this wrapper to it and gives it the parent's font. A
// second call replaces the control.
bool Control::CreateControl(const wchar_t* className, const std::wstring& text, DWORD style,
                            DWORD exStyle, HWND parent, RECT bounds) {
    // The old window loses its property and subclass before a new one exists.
    Destroy();
    RegisterCommonControlClasses();
    // The id of a child window is fixed at creation through the HMENU argument, so it is chosen
    // first.
    const auto id = static_cast<UINT_PTR>(FreeControlId(parent));
    // Right and bottom become width and height: bounds {10, 20, 110, 45} give a 100 by 25 control.
    window_.reset(CreateWindowExW(exStyle, className, text.c_str(), style | WS_CHILD, bounds.left,
                                  bounds.top, bounds.right - bounds.left,
                                  bounds.bottom - bounds.top, parent, reinterpret_cast<HMENU>(id),
                                  GetModuleHandleW(nullptr), nullptr));
    if (!window_) return false;
    // The property serves FromHandle and so Reflect; the subclass data serves SubclassProc. If
    // either fails, Destroy removes whichever was set along with the window.
    if (!SetPropW(Handle(), kWrapperProperty, this) ||
        !SetWindowSubclass(Handle(), &Control::SubclassProc, kSubclassId,
                           reinterpret_cast<DWORD_PTR>(this))) {
        Destroy();
        return false;
    }
    // FALSE: the control is not asked to redraw itself for the new font.
    if (HFONT font = InheritedFont(parent)) Send(WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return true;
}

// Unhooks before destroying, so that no message of the dying control reaches a wrapper
// that is itself being destroyed.
void Control::Destroy() {
    if (!window_) return;
    Unhook();
    window_.reset();
}

// Also called from SubclassProc on WM_NCDESTROY, while the window still exists.
void Control::Unhook() {
    RemoveWindowSubclass(Handle(), &Control::SubclassProc, kSubclassId);
    RemovePropW(Handle(), kWrapperProperty);
}

UINT Control::Id() const {
    return static_cast<UINT>(GetDlgCtrlID(Handle()));
}

Rect Control::Bounds() const {
    RECT r{};
    GetWindowRect(Handle(), &r);
    // GetWindowRect gives screen coordinates; mapping both corners (two POINTs) turns them into
    // the parent's client coordinates.
    MapWindowPoints(nullptr, GetParent(Handle()), reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right, r.bottom};
}

void Control::SetBounds(const Rect& bounds) {
    SetWindowPos(Handle(), nullptr, bounds.left, bounds.top, bounds.Width(), bounds.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

bool Control::Enabled() const {
    return IsWindowEnabled(Handle()) != FALSE;
}

void Control::SetEnabled(bool enabled) {
    EnableWindow(Handle(), enabled);
}

bool Control::Visible() const {
    return IsWindowVisible(Handle()) != FALSE;
}

void Control::SetVisible(bool visible) {
    // SW_SHOWNA shows the control without activating it.
    ShowWindow(Handle(), visible ? SW_SHOWNA : SW_HIDE);
}

void Control::Focus() {
    SetFocus(Handle());
}

std::wstring Control::Text() const {
    // One extra character for the terminating null GetWindowTextW writes; the resize keeps only
    // the characters actually copied.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(Handle())) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(Handle(), text.data(), static_cast<int>(text.size()))));
    return text;
}

void Control::SetText(const std::wstring& text) {
    SetWindowTextW(Handle(), text.c_str());
}

HFONT Control::Font() const {
    return reinterpret_cast<HFONT>(Send(WM_GETFONT));
}

UINT Control::Dpi() const {
    return win::DpiOfWindow(Handle());
}

int Control::Scale(int designPixels) const {
    return win::ScaleToDpi(designPixels, Dpi());
}

SIZE Control::TextExtent(std::wstring_view text, bool accessKeys) const {
    const win::WindowDc dc(Handle());
    const HFONT font = Font();
    // Without a font of its own the control is measured in DEFAULT_GUI_FONT.
    const win::ScopedSelect select(dc.get(), font ? font : GetStockObject(DEFAULT_GUI_FONT));
    RECT rect{};
    // DT_CALCRECT only measures, growing the empty rect from 0,0. Without accessKeys, DT_NOPREFIX
    // counts "&" as a character; with it, "&OK" is measured as "OK".
    DrawTextW(dc.get(), text.data(), static_cast<int>(text.size()), &rect,
              DT_CALCRECT | DT_SINGLELINE | (accessKeys ? 0 : DT_NOPREFIX));
    return {rect.right - rect.left, rect.bottom - rect.top};
}

int Control::IdealWidth() const {
    // By default the current width, so layouts keep a control that does not override this at its
    // present size.
    return Bounds().Width();
}

LRESULT Control::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    return SendMessageW(Handle(), message, wParam, lParam);
}

LRESULT Control::DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) {
    // DefSubclassProc hands the message to the next subclass or to the control's own window
    // procedure.
    return DefSubclassProc(Handle(), message, wParam, lParam);
}

OwnerDrawItem Control::DescribeItem(const DRAWITEMSTRUCT& draw) const {
    return OwnerDrawItem{
        .index = static_cast<int>(draw.itemID),
        .dc = draw.hDC,
        .rect = draw.rcItem,
        .selected = (draw.itemState & ODS_SELECTED) != 0,
        .focused = (draw.itemState & ODS_FOCUS) != 0,
        .disabled = (draw.itemState & ODS_DISABLED) != 0 || !Enabled(),
        .font = Font(),
    };
}

bool Control::Invoke(const std::function<void()>& callback) {
    if (!callback) return false;
    // An exception from the callback reaches the caller of Invoke.
    callback();
    return true;
}

// The defaults here and below decline every message, so Reflect returns nothing and the parent or
// control handles it as usual.
bool Control::OnCommand(UINT) {
    return false;
}

bool Control::OnNotify(const NMHDR&, LRESULT&) {
    return false;
}

bool Control::OnDrawItem(const DRAWITEMSTRUCT&) {
    return false;
}

bool Control::OnMeasureItem(MEASUREITEMSTRUCT&) {
    return false;
}

HBRUSH Control::OnControlColor(HDC) {
    return nullptr;
}

std::optional<LRESULT> Control::OnOwnMessage(UINT, WPARAM, LPARAM) {
    return std::nullopt;
}

Control* Control::FromHandle(HWND window) {
    // Null for a null handle and for any window that carries no wrapper property.
    return window ? static_cast<Control*>(GetPropW(window, kWrapperProperty)) : nullptr;
}

std::optional<LRESULT> Control::Reflect(HWND parent, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND: return ReflectCommand(wParam, lParam);
        case WM_NOTIFY: return ReflectNotify(lParam);
        case WM_DRAWITEM: return ReflectDrawItem(lParam);
        case WM_MEASUREITEM: return ReflectMeasureItem(parent, lParam);
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORSCROLLBAR: return ReflectControlColor(parent, wParam, lParam);
        default: return std::nullopt;
    }
}

// Menus and accelerators send no control handle; they stay with the parent.
std::optional<LRESULT> Control::ReflectCommand(WPARAM wParam, LPARAM lParam) {
    Control* control = FromHandle(reinterpret_cast<HWND>(lParam));
    // HIWORD of wParam carries the notification code; a handled command answers 0.
    if (!control || !control->OnCommand(HIWORD(wParam))) return std::nullopt;
    return 0;
}

std::optional<LRESULT> Control::ReflectNotify(LPARAM lParam) {
    // The NMHDR names the sending window in hwndFrom.
    const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
    Control* control = FromHandle(header.hwndFrom);
    LRESULT result = 0;
    if (!control || !control->OnNotify(header, result)) return std::nullopt;
    return result;
}

std::optional<LRESULT> Control::ReflectDrawItem(LPARAM lParam) {
    const auto& draw = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    // Menu items have no control window, so they stay with the parent.
    if (draw.CtlType == ODT_MENU) return std::nullopt;
    Control* control = FromHandle(draw.hwndItem);
    if (!control || !control->OnDrawItem(draw)) return std::nullopt;
    // TRUE tells the system the item was drawn.
    return TRUE;
}

// A fixed-height control measures once inside CreateWindowEx, before its wrapper is
// attached; such wrappers set their item height after creation instead.
std::optional<LRESULT> Control::ReflectMeasureItem(HWND parent, LPARAM lParam) {
    auto& measure = *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
    if (measure.CtlType == ODT_MENU) return std::nullopt;
    // MEASUREITEMSTRUCT carries no window handle, so the control is looked up by its id among the
    // parent's children.
    Control* control = FromHandle(GetDlgItem(parent, static_cast<int>(measure.CtlID)));
    if (!control || !control->OnMeasureItem(measure)) return std::nullopt;
    return TRUE;
}

// The edit field of a combo box sends its colours through the combo box: a control
// without a wrapper is answered by the wrapper of its own parent.
std::optional<LRESULT> Control::ReflectControlColor(HWND parent, WPARAM wParam, LPARAM lParam) {
    const auto sender = reinterpret_cast<HWND>(lParam);
    Control* control = FromHandle(sender);
    // Only a sender without a wrapper that is not a direct child of parent falls back to its own
    // parent, such as the combo box around an edit field.
    if (!control && GetParent(sender) != parent) control = FromHandle(GetParent(sender));
    if (!control) return std::nullopt;
    HBRUSH brush = control->OnControlColor(reinterpret_cast<HDC>(wParam));
    // A null brush leaves the colours to the parent.
    if (!brush) return std::nullopt;
    return reinterpret_cast<LRESULT>(brush);
}

// No exception may leave a subclass procedure; a failed handler is reported like a failed
// message of a window.
LRESULT CALLBACK Control::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR, DWORD_PTR data) {
    auto* self = reinterpret_cast<Control*>(data);
    // WM_NCDESTROY is the window's last message. release() gives up ownership without destroying
    // the window a second time, so Handle() is null afterwards and the destructor's Destroy does
    // nothing.
    if (message == WM_NCDESTROY) {
        // Destroyed with its parent: the wrapper lives on without a window.
        self->Unhook();
        self->window_.release();
        return DefSubclassProc(window, message, wParam, lParam);
    }
    try {
        if (auto handled = self->OnOwnMessage(message, wParam, lParam)) return *handled;
    } catch (const std::exception& error) {
        ReportException(&error);
        // The message then answers 0, and the control's own processing is skipped.
        return 0;
    } catch (...) {
        ReportException(nullptr);
        return 0;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace tessera::ui
