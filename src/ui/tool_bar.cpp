/*
 * Builds a Win32 toolbar from button specs and keeps it matched to an ActionList and to the bar's
 * DPI. Each button carries the command id of an action. The constructor creates the control and
 * adds all buttons in one message. It then sizes everything through ApplyDpi and registers an
 * observer, so Refresh copies each action's enabled and checked state onto its button.
 * separatorWidths_ and hosted_ keep widths in design pixels, so ApplySeparators, ApplyButtonSize
 * and PlaceHosted can rescale them later. HandleNotify answers the tooltip, hot-item and drop-down
 * notifications that the parent forwards.
 */
#include "ui/tool_bar.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "win/desktop/dpi.h"
#include "win/imaging/artwork.h"
#include "win/system/last_error.h"

namespace tessera::ui {

namespace {

// Width of a plain separator in design pixels; at 144 DPI Scale turns 6 into 9.
constexpr int kSeparatorWidth = 6;
// Around the image of a button, as the control's own default padding at 96 DPI.
constexpr int kButtonPaddingX = 7;
constexpr int kButtonPaddingY = 6;
// Added below the button height to give the bar's own height in ApplyButtonSize.
constexpr int kBarPaddingY = 4;

}  // namespace

ToolBar::ToolBar(std::wstring name, Component* owner, HWND parent, UINT controlId,
                 ActionList& actions, std::span<const ToolButtonSpec> buttons, ImageStrip images)
    : Component(std::move(name), owner), actions_(actions), strip_(images) {
    // CCS_NORESIZE and CCS_NOPARENTALIGN stop the control from sizing and placing itself, so it
    // starts at zero size: ApplyButtonSize sets its height and the parent places it.
    bar_.reset(CreateWindowExW(0, TOOLBARCLASSNAMEW, L"",
                               WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS |
                                   CCS_NODIVIDER | CCS_NOPARENTALIGN | CCS_NORESIZE,
                               0, 0, 0, 0, parent,
                               reinterpret_cast<HMENU>(static_cast<UINT_PTR>(controlId)),
                               GetModuleHandleW(nullptr), nullptr));
    // Nothing is registered with the action list yet, so a throw here leaves nothing to undo.
    if (!bar_) win::ThrowLastError("CreateWindowEx(ToolbarWindow32)");
    const HWND bar = bar_.get();
    // The control needs the structure size before any button is added.
    SendMessageW(bar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    // Drop-down buttons get a separate arrow part; a click on it sends the TBN_DROPDOWN that
    // HandleNotify answers.
    SendMessageW(bar, TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_DRAWDDARROWS);
    std::vector<TBBUTTON> table;
    for (const ToolButtonSpec& spec : buttons) {
        TBBUTTON button{};
        // A spec with no command becomes a separator whatever its style. separatorWidths_ gets one
        // entry per button in the same order, so entry i belongs to toolbar button i.
        const bool separator = spec.style == ToolButtonStyle::Separator || !spec.command;
        separatorWidths_.push_back(separator ? kSeparatorWidth : 0);
        if (separator) {
            button.fsStyle = BTNS_SEP;
            // For a separator the control reads iBitmap as its width in pixels.
            button.iBitmap = Scale(kSeparatorWidth);
        } else {
            const Action& action = actions_[spec.command];
            const ImageIndex image = action.Spec().imageIndex;
            button.idCommand = static_cast<int>(action.Id());
            // A button shows no image when its action has no image index or the bar has no strip.
            button.iBitmap = image && strip_.resource ? image.Value() : I_IMAGENONE;
            button.fsStyle = BTNS_BUTTON | (spec.style == ToolButtonStyle::Check ? BTNS_CHECK : 0) |
                             (spec.style == ToolButtonStyle::DropDown ? BTNS_DROPDOWN : 0);
            button.fsState = TBSTATE_ENABLED;
        }
        table.push_back(button);
    }
    SendMessageW(bar, TB_ADDBUTTONSW, table.size(), reinterpret_cast<LPARAM>(table.data()));
    // Runs before Refresh, so the buttons are sized before their first state is set.
    ApplyDpi();
    // The lambda captures this; the destructor removes it through the handle kept in observer_.
    observer_ = actions_.AddObserver([this] { Refresh(); });
    Refresh();
}

ToolBar::~ToolBar() {
    actions_.RemoveObserver(observer_);
}

// All sizes follow the DPI of the bar's own window, so they change when the bar moves to another
// monitor and ApplyDpi runs again.
int ToolBar::Scale(int designPixels) const {
    return win::ScaleToDpi(designPixels, win::DpiOfWindow(bar_.get()));
}

void ToolBar::ApplyDpi() {
    // Comes first because ApplyButtonSize reads the imageSize_ it sets.
    ApplyImages();
    ApplySeparators();
    ApplyButtonSize();
}

// Some versions of the control keep the padding small and size the buttons from it
// whenever their font or buttons change; the least width and the button size given last
// hold anyway, so this runs after every such change.
void ToolBar::ApplyButtonSize() {
    const HWND bar = bar_.get();
    // With no strip imageSize_ stays 0 and a 16-pixel design image is assumed: at 120 DPI size is
    // 20, width 20 + 9 = 29, height 20 + 8 = 28.
    const int size = imageSize_ > 0 ? imageSize_ : Scale(16);
    const int width = size + Scale(kButtonPaddingX);
    const int height = size + Scale(kButtonPaddingY);
    SendMessageW(bar, TB_SETPADDING, 0, MAKELPARAM(Scale(kButtonPaddingX), Scale(kButtonPaddingY)));
    // The least button width is the computed width and the largest is three times it.
    SendMessageW(bar, TB_SETBUTTONWIDTH, 0, MAKELPARAM(width, 3 * width));
    SendMessageW(bar, TB_SETBUTTONSIZE, 0, MAKELPARAM(width, height));
    SendMessageW(bar, TB_AUTOSIZE, 0, 0);
    // Autosizing can move button rectangles, so each hosted control is placed again over its
    // separator.
    for (std::size_t i = 0; i < hosted_.size(); ++i) PlaceHosted(i, hosted_[i]);
    // HIWORD holds the button height. The bar keeps its current width and becomes that height plus
    // the bar padding.
    const DWORD buttonSize = static_cast<DWORD>(SendMessageW(bar, TB_GETBUTTONSIZE, 0, 0));
    RECT r{};
    GetWindowRect(bar, &r);
    SetWindowPos(bar, nullptr, 0, 0, r.right - r.left, HIWORD(buttonSize) + Scale(kBarPaddingY),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The drawn size for the DPI; the bar keeps its lists until new ones are in place.
void ToolBar::ApplyImages() {
    // With no strip there is nothing to load, and imageSize_ stays 0.
    if (!strip_.resource) return;
    const int size = win::ArtworkSize(win::DpiOfWindow(bar_.get()));
    // At an unchanged artwork size the current lists stay and nothing is reloaded.
    if (size == imageSize_) return;
    win::UniqueImageList images = win::LoadArtworkStrip(strip_.resource, size, strip_.count);
    win::UniqueImageList disabled =
        win::LoadGreyedArtworkStrip(strip_.resource, size, strip_.count);
    SendMessageW(bar_.get(), TB_SETBITMAPSIZE, 0, MAKELPARAM(size, size));
    SendMessageW(bar_.get(), TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images.get()));
    SendMessageW(bar_.get(), TB_SETDISABLEDIMAGELIST, 0, reinterpret_cast<LPARAM>(disabled.get()));
    images_ = std::move(images);
    disabledImages_ = std::move(disabled);
    imageSize_ = size;
}

// A separator's bitmap index is its width.
void ToolBar::ApplySeparators() {
    for (std::size_t i = 0; i < separatorWidths_.size(); ++i) {
        // Zero marks a real button, which keeps its size.
        if (separatorWidths_[i] == 0) continue;
        TBBUTTONINFOW info{sizeof info};
        info.dwMask = TBIF_BYINDEX | TBIF_SIZE;
        // Example: a hosted control 120 design pixels wide gets a 180-pixel separator at 144 DPI.
        info.cx = static_cast<WORD>(Scale(separatorWidths_[i]));
        SendMessageW(bar_.get(), TB_SETBUTTONINFOW, i, reinterpret_cast<LPARAM>(&info));
    }
}

void ToolBar::Refresh() {
    // Command ids are read back from the control, so separators and buttons whose id names no
    // action are skipped.
    const int count = static_cast<int>(SendMessageW(bar_.get(), TB_BUTTONCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        TBBUTTON button{};
        SendMessageW(bar_.get(), TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&button));
        const Action* action = actions_.FromId(static_cast<UINT>(button.idCommand));
        if (!action || (button.fsStyle & BTNS_SEP)) continue;
        // TB_ENABLEBUTTON and TB_CHECKBUTTON address the button by command id, not by index.
        SendMessageW(bar_.get(), TB_ENABLEBUTTON, button.idCommand,
                     MAKELPARAM(action->Enabled(), 0));
        SendMessageW(bar_.get(), TB_CHECKBUTTON, button.idCommand,
                     MAKELPARAM(action->Checked(), 0));
    }
}

bool ToolBar::HostControl(HWND control, int designWidth) {
    const HWND bar = bar_.get();
    TBBUTTON space{};
    // The pixel width is used for now; the design width goes into separatorWidths_ so
    // ApplySeparators can rescale it later.
    space.iBitmap = Scale(designWidth);
    space.fsStyle = BTNS_SEP;
    // If the bar refuses the separator, nothing is recorded and the control keeps its parent.
    if (!SendMessageW(bar, TB_ADDBUTTONSW, 1, reinterpret_cast<LPARAM>(&space))) return false;
    separatorWidths_.push_back(designWidth);
    // From here the control's position is in the bar's client coordinates.
    SetParent(control, bar);
    hosted_.push_back({control, designWidth});
    ApplyButtonSize();
    // ApplyButtonSize has already placed every hosted control; this call only reports whether the
    // new one could be placed.
    return PlaceHosted(hosted_.size() - 1, hosted_.back());
}

// The control is centred vertically in its separator's rectangle, keeping its own height.
bool ToolBar::PlaceHosted(std::size_t index, const Hosted& hosted) {
    const HWND bar = bar_.get();
    const auto count = static_cast<std::size_t>(SendMessageW(bar, TB_BUTTONCOUNT, 0, 0));
    // Hosted controls sit on the last hosted_.size() buttons. With 10 buttons and 2 hosted
    // controls, hosted entry 0 is button 8.
    const std::size_t button = count - hosted_.size() + index;
    RECT slot{};
    if (!SendMessageW(bar, TB_GETITEMRECT, button, reinterpret_cast<LPARAM>(&slot))) return false;
    RECT own{};
    GetWindowRect(hosted.control, &own);
    // A control taller than its slot is shrunk to the slot's height.
    const int height = std::min<int>(own.bottom - own.top, slot.bottom - slot.top);
    return SetWindowPos(hosted.control, HWND_TOP, slot.left,
                        slot.top + (slot.bottom - slot.top - height) / 2, Scale(hosted.designWidth),
                        height, SWP_NOACTIVATE) != FALSE;
}

// The flag is stored as well, because HandleNotify reads it and hands out empty text while hints
// are off.
void ToolBar::SetPopupHints(bool on) {
    popupHints_ = on;
    if (HWND tips = reinterpret_cast<HWND>(SendMessageW(bar_.get(), TB_GETTOOLTIPS, 0, 0))) {
        SendMessageW(tips, TTM_ACTIVATE, on, 0);
    }
}

bool ToolBar::HandleNotify(const NMHDR& header, LRESULT& result) {
    // This notification comes from the tooltip window, not the bar, so it is checked before the
    // sender test below.
    if (header.code == TTN_GETDISPINFOW) {
        auto& info = const_cast<NMTTDISPINFOW&>(reinterpret_cast<const NMTTDISPINFOW&>(header));
        const Action* action = actions_.FromId(static_cast<UINT>(header.idFrom));
        // idFrom is the button's command id. Only this bar's own tooltip window is answered, so
        // other bars under the same parent are left alone.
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
        // HICF_LEAVING means the mouse has left the buttons, so onHint gets an empty hint.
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
        // TBDDRET_DEFAULT is the answer even when no menu comes, and the notification still counts
        // as handled.
        result = TBDDRET_DEFAULT;
        if (!menu) return true;
        RECT r{};
        SendMessageW(bar_.get(), TB_GETRECT, drop.iItem, reinterpret_cast<LPARAM>(&r));
        // TB_GETRECT takes a command id. The rectangle is mapped to screen coordinates so the menu
        // opens under the button.
        MapWindowPoints(bar_.get(), nullptr, reinterpret_cast<POINT*>(&r), 2);
        actions_.Update();
        // The bar's parent owns the menu, so a chosen item reaches it as WM_COMMAND.
        TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN, r.left, r.bottom, 0,
                       GetParent(bar_.get()), nullptr);
        return true;
    }
    return false;
}

}  // namespace tessera::ui
