/*
 * Builds and runs the modal slideshow settings dialog: FormCreate creates every control, fills the
 * lists and fields from the settings it was given and sizes the window, and ShowModal runs the
 * modal loop until OK passes Read or the dialog is cancelled. Each combo box's index stands
 * directly for an enum value, so each list's entries must stay in the order of its enum. Read
 * starts from a copy of the given settings, so values the dialog does not show are carried through
 * unchanged. Sizes are kept in 96-DPI design units and scaled only when controls are placed.
 */
#include "app/slideshow/slideshow_dialog.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>

#include "core/placement.h"
#include "core/text/translation.h"
#include "ui/modal_loop.h"
#include "win/desktop/dpi.h"
#include "win/desktop/monitors.h"
#include "win/system/prompts.h"

namespace tessera::app {
namespace {

// Design sizes at 96 DPI, the least each part gets; a longer text widens its column.
constexpr int kMargin = 8;
constexpr int kLabelWidth = 110;
constexpr int kFieldWidth = 240;
constexpr int kButtonWidth = 76;
// Each row moves top down by this; a field sits 22 units high at the row's top and its caption 16
// units high three units lower, which leaves four units between rows.
constexpr int kRowHeight = 26;
constexpr int kSpacing = 6;
constexpr int kGroupGap = 10;

// The entries of the lists, in the order of the values they stand for.
constexpr const wchar_t* kSourceKinds[] = {
    TrLater(L"壁紙選択の画像リスト"),
    TrLater(L"フォルダーとリスト ファイル"),
};
// Fill selects by the PictureOrder value and Read casts the index back, so these entries must
// follow that enum's order.
constexpr const wchar_t* kOrders[] = {
    TrLater(L"名前順"),
    TrLater(L"シャッフル (一巡するまで繰り返さない)"),
};
// The index is cast to MonitorMode, and SyncEnabled compares it with MonitorMode::Span to disable
// the style list.
constexpr const wchar_t* kMonitorModes[] = {
    TrLater(L"モニターごとに別の画像"),
    TrLater(L"すべてのモニターに同じ画像"),
    TrLater(L"1 枚をデスクトップ全体に"),
    TrLater(L"1 台ずつ順番に変える"),
};
// The styles a monitor's picture can take; the whole desktop is the mode's own.
constexpr std::size_t kMonitorStyles = 5;

// CreateChoices indexes this by hotkey action, so the captions follow the order of hotkeys_ and of
// the settings' hotkeys.
constexpr const wchar_t* kHotkeyCaptions[] = {
    TrLater(L"次の壁紙(&N):"),
    TrLater(L"前の壁紙(&P):"),
    TrLater(L"一時停止と再開(&U):"),
    TrLater(L"マウスの下のモニターだけ次へ(&X):"),
};

// Sources are written one after the other, separated by ";" as in the system's paths.
std::wstring JoinSources(const std::vector<std::wstring>& sources) {
    // The separator goes only between sources: {a, b} gives "a; b", and no sources give an empty
    // text, which SplitSources reads back as no sources.
    std::wstring text;
    for (const std::wstring& source : sources) text += (text.empty() ? L"" : L"; ") + source;
    return text;
}

// Each piece between semicolons is trimmed of spaces and dropped when empty: "a; ;b" gives a,
// skips the blank piece, then gives b.
std::vector<std::wstring> SplitSources(const std::wstring& text) {
    std::vector<std::wstring> sources;
    std::size_t begin = 0;
    // The <= lets the piece after the last semicolon be read; with an empty text the loop runs
    // once, finds an empty piece and stops with begin at 1.
    while (begin <= text.size()) {
        // find returns npos when no semicolon is left, and min turns that into the text's end.
        const std::size_t end = std::min(text.find(L';', begin), text.size());
        std::wstring source = text.substr(begin, end - begin);
        // For a piece of only spaces both finds return npos: the first erase empties it and the
        // second erases from 0, so it stays empty and is skipped.
        source.erase(0, source.find_first_not_of(L' '));
        source.erase(source.find_last_not_of(L' ') + 1);
        if (!source.empty()) sources.push_back(std::move(source));
        begin = end + 1;
    }
    return sources;
}

// Adds the translated entries in order and returns false as soon as the list refuses one, which
// ends dialog creation.
bool Add(ui::ComboBox& list, std::span<const wchar_t* const> entries) {
    for (const wchar_t* entry : entries) {
        if (list.Add(Tr(entry)) < 0) return false;
    }
    return true;
}

}  // namespace

// Shared by every instance; ShowModal calls it once the dialog is up.
std::function<void(TApp_SlideshowDialog&)> TApp_SlideshowDialog::onShown;

// Only copies what the dialog starts from; the window and its controls are made by FormCreate when
// ShowModal first runs.
TApp_SlideshowDialog::TApp_SlideshowDialog(const SlideshowSettings& settings, bool startsAtLogon)
    : ui::DialogForm(L"App_SlideshowSettings", &ui::Application()),
      settings_(settings),
      startsAtLogon_(startsAtLogon) {
    folderDialog_.Title = Tr(L"スライドショーの画像のフォルダー");
}

ui::EditBox& TApp_SlideshowDialog::HotkeyField(HotkeyAction action) {
    // The action's value indexes the array, so it must be below kHotkeyActionCount.
    return hotkeys_[static_cast<std::size_t>(action)];
}

// The lists get their entries before Fill selects in them, Layout runs once everything has its
// text, and centring comes last, when the window's size is known.
bool TApp_SlideshowDialog::FormCreate() {
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    if (!CreateWindowOfClass(L"TApp_SlideshowSettings", Tr(L"スライドショーの設定"), style,
                             WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, RECT{0, 0, 400, 400},
                             win::ApplicationWindow()))
        return false;
    SetFontSpec(ui::FontSpec{.face = L"MS UI Gothic"});
    if (!CreateRows() || !CreateChoices()) return false;
    sourceKind_.onSelect = [this] { SyncEnabled(); };
    monitors_.onSelect = [this] { SyncEnabled(); };
    addFolder_.onClick = [this] { AddFolder(); };
    ok_.onClick = [this] { Finish(true); };
    cancel_.onClick = [this] { Finish(false); };
    Fill();
    Layout();
    win::CenterOnCursorMonitor(Handle());
    return true;
}

bool TApp_SlideshowDialog::CreateRows() {
    const HWND self = Handle();
    const RECT none{};
    return sourceLabel_.Create(self, Tr(L"画像(&I):"), none) &&
           sourceKind_.Create(self, none, ui::ComboKind::DropDownList) &&
           sources_.Create(self, none) &&
           addFolder_.Create(self, Tr(L"フォルダーを追加(&A)..."), none) &&
           sourcesHint_.Create(self, Tr(L"複数のときは ; で区切ります"), none) &&
           everyLabel_.Create(self, Tr(L"間隔(&E):"), none) && every_.Create(self, none) &&
           everyHint_.Create(self, Tr(L"30s、15m、2h、1d (10s 以上。空欄: 時刻だけ)"), none) &&
           atLabel_.Create(self, Tr(L"時刻(&T):"), none) && at_.Create(self, none) &&
           atHint_.Create(self, Tr(L"例: 8:00,12:30 (空欄: 間隔だけ)"), none) &&
           orderLabel_.Create(self, Tr(L"順序(&O):"), none) &&
           order_.Create(self, none, ui::ComboKind::DropDownList) &&
           monitorsLabel_.Create(self, Tr(L"モニター(&M):"), none) &&
           monitors_.Create(self, none, ui::ComboKind::DropDownList) &&
           styleLabel_.Create(self, Tr(L"表示スタイル(&S):"), none) &&
           style_.Create(self, none, ui::ComboKind::DropDownList);
}

bool TApp_SlideshowDialog::CreateChoices() {
    const HWND self = Handle();
    const RECT none{};
    if (!hotkeysTitle_.Create(self, Tr(L"ホットキー (ほかのプログラムでも使えます)"), none))
        return false;
    for (std::size_t i = 0; i < kHotkeyActionCount; ++i) {
        if (!hotkeyLabels_[i].Create(self, Tr(kHotkeyCaptions[i]), none) ||
            !hotkeys_[i].Create(self, none))
            return false;
    }
    if (!hotkeysHint_.Create(
            self, Tr(L"例: Ctrl+Alt+Right (Ctrl、Alt か Win と一緒に。空欄: なし)"), none) ||
        !icon_.Create(self, Tr(L"通知領域にアイコンを表示する(&C)"), none) ||
        !logon_.Create(self, Tr(L"ログオン時に常駐プログラムを起動する(&L)"), none) ||
        !ok_.Create(self, L"OK", none, true) || !cancel_.Create(self, Tr(L"キャンセル"), none))
        return false;
    // The style list takes the first kMonitorStyles display style labels, so its index is the
    // DisplayStyle value that Read casts it back to.
    for (std::size_t i = 0; i < kMonitorStyles; ++i) {
        if (style_.Add(Tr(kDisplayStyleLabels[i])) < 0) return false;
    }
    return Add(sourceKind_, kSourceKinds) && Add(order_, kOrders) && Add(monitors_, kMonitorModes);
}

void TApp_SlideshowDialog::Fill() {
    // No sources means the page's list, so the first kind is chosen; Read writes an empty source
    // list again for that kind.
    sourceKind_.SetSelectedIndex(settings_.sources.empty() ? 0 : 1);
    sources_.SetText(JoinSources(settings_.sources));
    // An interval of zero or less shows as an empty field, which Read takes back as 0.
    every_.SetText(settings_.every > 0 ? IntervalText(settings_.every) : L"");
    at_.SetText(TimesOfDayText(settings_.at));
    order_.SetSelectedIndex(static_cast<int>(settings_.order));
    monitors_.SetSelectedIndex(static_cast<int>(settings_.monitors));
    const auto style = static_cast<std::size_t>(settings_.style);
    // A stored style past the list's five entries shows as the last one, index 4.
    style_.SetSelectedIndex(style < kMonitorStyles ? static_cast<int>(style) : 4);
    for (std::size_t i = 0; i < kHotkeyActionCount; ++i)
        hotkeys_[i].SetText(HotkeyText(settings_.hotkeys[i]));
    icon_.SetChecked(settings_.notificationIcon);
    logon_.SetChecked(startsAtLogon_);
    // Called directly so that the enabled fields match the values just filled in.
    SyncEnabled();
}

// The list's own pictures need no sources; the picture spanning the desktop has no style.
void TApp_SlideshowDialog::SyncEnabled() {
    // Index 1 is the folders-and-list-files entry; only it needs the sources field and the add
    // button.
    const bool folders = sourceKind_.SelectedIndex() == 1;
    sources_.SetEnabled(folders);
    addFolder_.SetEnabled(folders);
    style_.SetEnabled(monitors_.SelectedIndex() != static_cast<int>(MonitorMode::Span));
}

void TApp_SlideshowDialog::AddFolder() {
    if (!folderDialog_.Execute(Handle())) return;
    std::wstring folder = folderDialog_.Directory;
    // A trailing backslash is dropped except on a drive root: a folder ending in "\" loses it,
    // while a three-character root such as "C:\" keeps it.
    if (folder.size() > 3 && folder.back() == L'\\') folder.pop_back();
    // The field is parsed as it now stands, so sources typed by hand are kept; a folder already
    // present by exact text is not added again.
    std::vector<std::wstring> sources = SplitSources(sources_.Text());
    if (std::find(sources.begin(), sources.end(), folder) == sources.end())
        sources.push_back(folder);
    sources_.SetText(JoinSources(sources));
}

std::optional<SlideshowSettings> TApp_SlideshowDialog::Read() {
    // A copy, so the values the dialog does not show are returned as they were given.
    SlideshowSettings settings = settings_;
    // Shows the message, moves the focus to the wrong field and returns no settings, which keeps
    // the dialog open; fields are checked top to bottom and the first bad one is the one reported.
    const auto refuse = [](ui::Control& field, const std::wstring& message) {
        win::ShowInfo(message);
        SetFocus(field.Handle());
        return std::nullopt;
    };
    // Cleared first so that choosing the page's list writes no sources even when some were stored.
    settings.sources.clear();
    if (sourceKind_.SelectedIndex() == 1) {
        settings.sources = SplitSources(sources_.Text());
        if (settings.sources.empty())
            return refuse(sources_, Tr(L"画像のフォルダーかリスト ファイルを指定してください"));
    }
    const std::wstring every = every_.Text();
    // An empty field stands for no interval, 0; otherwise an empty result from ParseInterval marks
    // a bad entry.
    const auto interval = every.empty() ? std::optional<std::int64_t>(0) : ParseInterval(every);
    if (!interval)
        return refuse(every_, Tr(L"間隔は 30s、15m、2h、1d のように数と単位 (s 秒、m 分、"
                                 L"h 時間、d 日) で、10s 以上 366d 以下です。"));
    const auto at = ParseTimesOfDay(at_.Text());
    if (!at)
        return refuse(at_, Tr(L"時刻は HH:MM で、複数のときはコンマで区切ります (例: "
                              L"8:00,12:30)。"));
    // Both are stored before HasTimer, which judges the settings as they will be returned.
    settings.every = *interval;
    settings.at = *at;
    if (!settings.HasTimer())
        return refuse(every_, Tr(L"間隔か時刻の少なくとも一方を指定してください"));
    for (std::size_t i = 0; i < kHotkeyActionCount; ++i) {
        const auto hotkey = ParseHotkey(hotkeys_[i].Text());
        // The message repeats the field's text so the wrong entry is named.
        if (!hotkey)
            return refuse(hotkeys_[i], Tr(L"%1\rホットキーは Ctrl、Alt か Win とキーを + で"
                                          L"つないで書きます (例: Ctrl+Alt+Right)",
                                          hotkeys_[i].Text()));
        settings.hotkeys[i] = *hotkey;
    }
    // The indexes are cast straight to the enums, relying on the lists' order.
    settings.order = static_cast<PictureOrder>(order_.SelectedIndex());
    settings.monitors = static_cast<MonitorMode>(monitors_.SelectedIndex());
    // The whole desktop is the span mode's own: the style a monitor takes is kept for later.
    if (settings.monitors != MonitorMode::Span) {
        // With span chosen, style and physical keep their stored values; otherwise the chosen
        // style is taken and physical is cleared.
        settings.style = static_cast<DisplayStyle>(style_.SelectedIndex());
        settings.physical = false;
    }
    settings.notificationIcon = icon_.Checked();
    return settings;
}

// Places the controls for the design sizes at the window's DPI: the captions' column as
// wide as its longest caption, the fields' column as its widest entry, hint or check box.
void TApp_SlideshowDialog::Layout() {
    const UINT dpi = Dpi();
    const auto ideal = [dpi](const ui::Control& control) {
        // IdealWidth is in pixels at this DPI; ideal turns it back into design units so it
        // compares with the constants, and at 144 DPI an ideal width of 180 pixels becomes 120.
        return win::UnscaleFromDpi(control.IdealWidth(), dpi);
    };
    int labelWidth = kLabelWidth;
    const ui::FieldLabel* labels[] = {&sourceLabel_, &everyLabel_,    &atLabel_,
                                      &orderLabel_,  &monitorsLabel_, &styleLabel_};
    for (const ui::FieldLabel* label : labels) labelWidth = std::max(labelWidth, ideal(*label));
    for (const ui::FieldLabel& label : hotkeyLabels_)
        labelWidth = std::max(labelWidth, ideal(label));
    // The left edge of the fields column: with the least caption width it is 8 + 110 + 6 = 124.
    const int field = kMargin + labelWidth + kSpacing;
    const int addWidth = std::max(kButtonWidth, ideal(addFolder_));
    // The sources hint shares its row with the add button, so the column must hold both and the
    // gap between them.
    const int fieldWidth =
        std::max({kFieldWidth, ideal(sourceKind_), ideal(order_), ideal(monitors_), ideal(style_),
                  ideal(sourcesHint_) + kSpacing + addWidth, ideal(everyHint_), ideal(atHint_),
                  ideal(hotkeysHint_)});
    // With the least widths this is 124 + 240 = 364.
    const int right = field + fieldWidth;
    // The hotkeys title and the two check boxes start at the margin and span both columns, so they
    // may widen the window past the fields' right edge.
    const int wide = std::max(
        {right, kMargin + ideal(hotkeysTitle_), kMargin + ideal(icon_), kMargin + ideal(logon_)});
    const auto place = [this](ui::Control& control, int left, int top, int r, int bottom) {
        control.SetBounds({Scale(left), Scale(top), Scale(r), Scale(bottom)});
    };
    const auto row = [&](ui::Control& label, ui::Control& control, int top, int r) {
        place(label, kMargin, top + 3, kMargin + labelWidth, top + 19);
        place(control, field, top, r, top + 22);
    };
    int top = kMargin;
    row(sourceLabel_, sourceKind_, top, right);
    top += kRowHeight;
    place(sources_, field, top, right, top + 22);
    top += kRowHeight;
    place(sourcesHint_, field, top + 4, right - addWidth - kSpacing, top + 20);
    place(addFolder_, right - addWidth, top, right, top + 24);
    top += kRowHeight + kGroupGap;
    // The interval, time and hotkey fields get fixed widths of 80, 120 and 160 units from the
    // column's edge; each hint sits on the line below its field.
    row(everyLabel_, every_, top, field + 80);
    place(everyHint_, field, top + kRowHeight - 4, right, top + kRowHeight + 12);
    // The 16 extra units over a row leave room for the hint under the field.
    top += kRowHeight + 16;
    row(atLabel_, at_, top, field + 120);
    place(atHint_, field, top + kRowHeight - 4, right, top + kRowHeight + 12);
    top += kRowHeight + 16 + kGroupGap;
    row(orderLabel_, order_, top, right);
    top += kRowHeight;
    row(monitorsLabel_, monitors_, top, right);
    top += kRowHeight;
    row(styleLabel_, style_, top, right);
    top += kRowHeight + kGroupGap;
    place(hotkeysTitle_, kMargin, top + 3, wide, top + 19);
    top += kRowHeight - 4;
    for (std::size_t i = 0; i < kHotkeyActionCount; ++i) {
        row(hotkeyLabels_[i], hotkeys_[i], top, field + 160);
        top += kRowHeight;
    }
    place(hotkeysHint_, field, top, right, top + 16);
    top += 20 + kGroupGap;
    place(icon_, kMargin, top, wide, top + 20);
    top += 24;
    place(logon_, kMargin, top, wide, top + 20);
    top += 24 + kGroupGap;
    // OK and Cancel are right-aligned to wide: with wide at 364, OK spans 206 to 282 and Cancel
    // 288 to 364.
    place(ok_, wide - 2 * kButtonWidth - kSpacing, top, wide - kButtonWidth - kSpacing, top + 24);
    place(cancel_, wide - kButtonWidth, top, wide, top + 24);
    // The client area adds a margin right and below; AdjustWindowRectEx grows it to the outer size
    // from the window's own styles, and only the size is set, not the position.
    RECT frame{0, 0, Scale(wide + kMargin), Scale(top + 24 + kMargin)};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(Handle(), GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongW(Handle(), GWL_EXSTYLE)));
    SetWindowPos(Handle(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(Handle(), nullptr, TRUE);
}

std::optional<SlideshowChoice> TApp_SlideshowDialog::ShowModal() {
    // The window is created only once; a failure throws instead of returning no choice, since
    // nullopt already means cancelled.
    if (!Handle() && !FormCreate())
        throw std::runtime_error("the slideshow dialog cannot be created");
    std::optional<SlideshowSettings> chosen;
    // The source kind list gets the first focus; the last callback is asked on OK, and a false
    // answer from Read keeps the loop running.
    const bool accepted = RunModal(
        sourceKind_.Handle(),
        [this] {
            if (onShown) onShown(*this);
        },
        [&] {
            chosen = Read();
            return chosen.has_value();
        });
    if (!accepted) return std::nullopt;
    // The logon box is returned beside the settings, as it is not part of them.
    return SlideshowChoice{*chosen, logon_.Checked()};
}

std::optional<SlideshowChoice> ShowSlideshowDialog(const SlideshowSettings& settings,
                                                   bool startsAtLogon) {
    // A fresh dialog for each call, destroyed when this returns.
    TApp_SlideshowDialog dialog(settings, startsAtLogon);
    return dialog.ShowModal();
}

}  // namespace tessera::app
