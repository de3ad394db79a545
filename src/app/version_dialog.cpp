/*
 * Shows the version window: the program's icon, its title and file version, the version resource's
 * translated description, an optional text block and an optional link, above an OK button. One
 * instance at a time is kept in a function-local pointer: GetVersionInfoDialog creates it, and
 * ShowVersionInfo sets the link, shows it modally and then releases it. The layout is kept in
 * 96-DPI design units in clientWidth_, clientHeight_ and cmdHeight_; SetVersionUrl and
 * SetVersionMemo grow or shrink these and call Layout, which sizes the window and places the
 * controls. The modal loop ends when closed_ is set by OK, Enter, Esc or the close box.
 */
#include "app/version_dialog.h"

#include <shellapi.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "core/color.h"
#include "core/file_names.h"
#include "core/text/translation.h"
#include "core/text_trim.h"
#include "ui/modal_loop.h"
#include "win/desktop/dpi.h"
#include "win/desktop/monitors.h"
#include "win/system/handles.h"
#include "win/system/program_identity.h"
#include "win/system/prompts.h"

namespace tessera::app {
namespace {

// The header strip holding the icon, title and description; the text block starts just below it
// and OnPaint draws a line at its bottom.
constexpr int kVerHeight = 40;  // pnlVer
constexpr int kTextLeft = 40;   // the title and the description, right of the icon
constexpr int kTextRight = 4;
constexpr int kLineHeight = 14;
constexpr int kMemoExtra = 80;  // the text block's height when it has text
constexpr int kUrlLeft = 8;
constexpr int kCloseWidth = 88;
constexpr int kCloseHeight = 21;

// Holds the one dialog between GetVersionInfoDialog and ReleaseVersionInfoDialog; empty before and
// after.
std::unique_ptr<THelp_VersionInfo>& VersionDialogReference() {
    static std::unique_ptr<THelp_VersionInfo> dialog;
    return dialog;
}

// The title: the product name, else the application's title, else the file's name.
std::wstring DialogTitle() {
    std::wstring title = win::ProgramTitle();
    if (title.empty()) {
        if (HWND application = win::ApplicationWindow()) {
            wchar_t caption[256] = {};
            // A caption longer than 255 characters is cut short to fit the buffer.
            GetWindowTextW(application, caption, 256);
            title = caption;
        }
    }
    if (title.empty()) title = ExtractFileName(win::ProgramPath());
    return title;
}

}  // namespace

std::function<void(THelp_VersionInfo&)> THelp_VersionInfo::onShown;

THelp_VersionInfo::THelp_VersionInfo() : ui::Form(L"Help_VersionInfo", &ui::Application()) {}

bool THelp_VersionInfo::FormCreate() {
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN;
    if (!CreateWindowOfClass(L"THelp_VersionInfo", Tr(L"バージョン情報"), style,
                             WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, RECT{0, 0, 400, 180},
                             win::ApplicationWindow())) {
        return false;
    }
    SetFontSpec(ui::FontSpec{.face = L"MS UI Gothic"});
    const HWND self = Handle();
    // Falls back to the system's application icon when the module has no MAINICON.
    HICON icon = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON");
    const win::TMyFileVersionInfo info = win::ReadVersionInfo(win::ProgramPath());
    std::wstring title = DialogTitle();
    if (title.empty() || title.back() != L':') title += L':';
    const RECT none{};
    // The version resource's description is Japanese; the catalogue has its translation.
    if (!imgIcon_.Create(self, icon ? icon : LoadIconW(nullptr, IDI_APPLICATION), none) ||
        !lblHelp_Ver_.Create(self, title + L"Ver " + info.FileVersion, none) ||
        !lblHelp_Description_.Create(self, Tr(info.Comments), none) ||
        !edtMemo_.Create(self, none) || !lblURL_.Create(self, L"", none) ||
        !btnClose_.Create(self, L"OK", none, true)) {
        return false;
    }
    // The link stays hidden until SetVersionUrl gives it text.
    lblURL_.SetVisible(false);
    lblURL_.SetLinkStyle(true);
    lblURL_.SetTextColor(kSystemColorFlag | COLOR_HOTLIGHT);
    lblURL_.onClick = [this] { lblURLClick(); };
    btnClose_.onClick = [this] { btnCloseClick(); };

    // Runs the size bookkeeping and Layout once with no text block and no link before the window
    // is centred, so centring uses the laid-out size.
    SetVersionMemo(L"");
    SetVersionUrl(L"");
    win::CenterOnCursorMonitor(self);
    // Made topmost when the application's window is, so the dialog does not open behind it.
    if (HWND main = win::ApplicationWindow();
        main && (GetWindowLongW(main, GWL_EXSTYLE) & WS_EX_TOPMOST)) {
        SetWindowPos(self, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
    return true;
}

SIZE THelp_VersionInfo::MeasureUrl() const {
    const win::WindowDc dc(Handle());
    const win::ScopedSelect select(dc.get(), Font());
    SIZE size{};
    GetTextExtentPoint32W(dc.get(), url_.c_str(), static_cast<int>(url_.size()), &size);
    // The line's height does not depend on the text (it is measured empty, too).
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc.get(), &metrics);
    // The height comes from the font's metrics, so an empty URL still measures a full line and
    // SetVersionUrl can take off the same height it added.
    size.cy = metrics.tmHeight;
    // Back to 96-DPI pixels: the layout is kept in design units.
    const int dpi = static_cast<int>(Dpi());
    // MulDiv rounds to the nearest unit: at 144 DPI a width of 150 pixels becomes 100.
    return {MulDiv(size.cx, 96, dpi), MulDiv(size.cy, 96, dpi)};
}

void THelp_VersionInfo::SetVersionUrl(const std::wstring& text) {
    url_ = text;
    lblURL_.SetText(url_);
    const SIZE label = MeasureUrl();
    if (!url_.empty()) {
        // Widens the window to the URL plus a margin on each side: a URL 300 units wide needs 316.
        if (clientWidth_ < label.cx + 2 * kUrlLeft) clientWidth_ = label.cx + 2 * kUrlLeft;
        // urlVisible_ makes the line's height be added once however often a URL is set, and taken
        // off only once when it is cleared.
        if (!urlVisible_) {
            clientHeight_ += label.cy;
            cmdHeight_ += label.cy;
        }
        urlVisible_ = true;
    } else if (urlVisible_) {
        clientHeight_ -= label.cy;
        cmdHeight_ -= label.cy;
        urlVisible_ = false;
    }
    Layout();
}

void THelp_VersionInfo::SetVersionMemo(const std::wstring& text) {
    // Blank text counts as none, so a text of only spaces hides the block.
    const std::wstring memo = std::wstring(TrimBlanks(text));
    edtMemo_.SetText(memo);
    if (!memo.empty()) {
        // The height is computed afresh as 40 + cmdHeight_ + 80, so setting text again does not
        // grow it further.
        clientHeight_ = kVerHeight + cmdHeight_ + kMemoExtra;
        memoVisible_ = true;
    } else if (memoVisible_) {
        // Subtracting the block's height leaves kVerHeight + cmdHeight_, the header and the
        // command area only.
        clientHeight_ -= clientHeight_ - kVerHeight - cmdHeight_;
        memoVisible_ = false;
    }
    Layout();
}

// Places the controls for the design sizes at the window's DPI. The window is at least as
// wide as its title and description need in its font, and their lines as high.
void THelp_VersionInfo::Layout() {
    const UINT dpi = Dpi();
    const int textWidth = win::UnscaleFromDpi(
        std::max(lblHelp_Ver_.IdealWidth(), lblHelp_Description_.IdealWidth()), dpi);
    // Only grows, so a width widened for the URL is kept.
    clientWidth_ = std::max(clientWidth_, kTextLeft + textWidth + kTextRight);
    // The line is the height of a capital letter in the label's font, at least 14 units.
    const int line =
        std::max(kLineHeight, win::UnscaleFromDpi(lblHelp_Ver_.TextExtent(L"V").cy, dpi));
    auto s = [this](int pixels) { return Scale(pixels); };
    RECT frame{0, 0, s(clientWidth_), s(clientHeight_)};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(Handle(), GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongW(Handle(), GWL_EXSTYLE)));
    SetWindowPos(Handle(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The command area, link and button, takes the last cmdHeight_ units; the text block fills the
    // space between the header and it, never with a negative height.
    const int cmdTop = clientHeight_ - cmdHeight_;
    auto place = [&](ui::Control& control, int left, int top, int width, int height) {
        control.SetBounds({s(left), s(top), s(left + width), s(top + height)});
    };
    place(imgIcon_, 4, 4, 32, 32);
    place(lblHelp_Ver_, kTextLeft, 6, clientWidth_ - kTextLeft - kTextRight, line);
    place(lblHelp_Description_, kTextLeft, 8 + line, clientWidth_ - kTextLeft - kTextRight, line);
    place(edtMemo_, 4, kVerHeight + 2, clientWidth_ - 8, std::max(0, cmdTop - kVerHeight - 4));
    edtMemo_.SetVisible(memoVisible_);
    place(lblURL_, kUrlLeft, cmdTop + 4, clientWidth_ - 2 * kUrlLeft, 16);
    lblURL_.SetVisible(urlVisible_);
    // Centred: at a width of 300 the button's left edge is (300 - 88) / 2 = 106, and its bottom
    // stays 12 units above the window's.
    place(btnClose_, (clientWidth_ - kCloseWidth) / 2, clientHeight_ - kCloseHeight - 12,
          kCloseWidth, kCloseHeight);
    InvalidateRect(Handle(), nullptr, TRUE);
}

void THelp_VersionInfo::ShowModal() {
    // Applying the current URL and text again recomputes the sizes with the font and DPI the
    // window has now; the link goes first because the text block's height is computed from
    // cmdHeight_.
    SetVersionUrl(url_);
    SetVersionMemo(edtMemo_.Text());
    {
        // The owner is enabled again before the dialog hides, so that it becomes active.
        const ui::ModalScope modal(Handle());
        ShowWindow(Handle(), SW_SHOW);
        FormShow();
        btnClose_.Focus();
        // Reset before the loop, so a close left over from an earlier showing does not end it at
        // once.
        closed_ = false;
        if (onShown) onShown(*this);
        ui::RunModalLoop(Handle(), [this] { return closed_; });
    }
    // The window is hidden, not destroyed; ShowVersionInfo releases it afterwards.
    ShowWindow(Handle(), SW_HIDE);
}

// The first showing fixes the minimum size.
void THelp_VersionInfo::FormShow() {
    // The minimum tracking size is the window's size when first shown, so resizing cannot make it
    // smaller than its laid-out size.
    if (shown_) return;
    shown_ = true;
    RECT r{};
    GetWindowRect(Handle(), &r);
    minimum_ = {r.right - r.left, r.bottom - r.top};
}

// Fonts follow through the form; the layout is kept in design pixels and placed again.
void THelp_VersionInfo::OnDpiChanged(UINT dpi, const RECT* suggested) {
    // The base class handles the new DPI first, then the controls are placed again from the design
    // units.
    ui::Form::OnDpiChanged(dpi, suggested);
    Layout();
}

LRESULT THelp_VersionInfo::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            // Esc and Enter arrive as IDCANCEL and IDOK from the dialog keys.
            if (LOWORD(wParam) == IDCANCEL || LOWORD(wParam) == IDOK) btnCloseClick();
            return 0;
        case WM_CLOSE: btnCloseClick(); return 0;
        case WM_PAINT: OnPaint(); return 0;
        case WM_GETMINMAXINFO:
            reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {minimum_.cx, minimum_.cy};
            return 0;
        default: return ui::Form::HandleMessage(message, wParam, lParam);
    }
}

void THelp_VersionInfo::btnCloseClick() {
    closed_ = true;
}

void THelp_VersionInfo::lblURLClick() {
    if (url_.empty()) return;
    // The size field is set first, as ShellExecuteExW requires; the other fields stay zero.
    SHELLEXECUTEINFOW execute{sizeof execute};
    execute.hwnd = Handle();
    execute.lpVerb = L"open";
    execute.lpFile = url_.c_str();
    execute.nShow = SW_SHOWNORMAL;
    ShellExecuteExW(&execute);
}

// The one-pixel lines above and below the text block.
void THelp_VersionInfo::OnPaint() {
    // The paint scope is opened before the early return so the update region is validated even
    // with no text block; otherwise WM_PAINT would keep arriving.
    const win::ScopedPaint painting(Handle());
    if (!memoVisible_) return;
    const int width = Scale(clientWidth_);
    RECT top{0, Scale(kVerHeight), width, 0};
    top.bottom = top.top + 1;
    // The lower line is the last pixel row above the command area.
    RECT bottom{0, Scale(clientHeight_ - cmdHeight_) - 1, width, 0};
    bottom.bottom = bottom.top + 1;
    FillRect(painting.Dc(), &top, GetSysColorBrush(COLOR_BTNSHADOW));
    FillRect(painting.Dc(), &bottom, GetSysColorBrush(COLOR_BTNSHADOW));
}

THelp_VersionInfo& GetVersionInfoDialog() {
    auto& dialog = VersionDialogReference();
    // Reused while its window still exists; otherwise a new one is made, and a failed creation
    // leaves the pointer empty before throwing.
    if (dialog && IsWindow(dialog->Handle())) return *dialog;
    dialog = std::make_unique<THelp_VersionInfo>();
    if (!dialog->FormCreate()) {
        dialog.reset();
        throw std::runtime_error("the version dialog cannot be created");
    }
    return *dialog;
}

void ShowVersionInfo(const std::wstring& url) {
    THelp_VersionInfo& dialog = GetVersionInfoDialog();
    dialog.SetVersionUrl(url);
    dialog.ShowModal();
    // Released after each showing, so the next call builds a new window.
    ReleaseVersionInfoDialog();
}

void ReleaseVersionInfoDialog() {
    VersionDialogReference().reset();
}

}  // namespace tessera::app
