/*
 * WallpaperPage is the base that both pages build on. Create makes the page window, an action list
 * of the shared commands followed by the page's own table, and a menu bar, tool bar, status bar
 * and body panel, then binds the shared commands and runs the page's FormCreate. The shared
 * commands are exit, version info, the display options, zoom on the page's ZoomTarget, the main
 * window's follow options and the language of the next start. Their check marks hold the state:
 * display options are read from and written to the page's option section, and the follow and
 * language marks mirror MonitorFollow and LanguageChoice through the two Sync methods.
 */
#include "app/page.h"

#include <commctrl.h>

#include <optional>
#include <vector>

#include "app/user_guide.h"
#include "app/version_dialog.h"
#include "core/text/translation.h"
#include "ui/status_bar.h"
#include "ui/tool_bar.h"
#include "win/system/drop_files.h"

namespace tessera::app {
namespace {

// Child-window ids that the tool bar and status bar get when Create makes them inside the page
// window.
constexpr UINT kToolBarId = 101;
constexpr UINT kStatusBarId = 102;

using enum PageCommand;

// The entries of the language menu and the setting each stands for (nothing: "auto").
struct LanguageCommand {
    PageCommand command;
    std::optional<InterfaceLanguage> setting;
};
// One table serves binding, syncing the marks and choosing, so an entry added here takes part in
// all three.
constexpr LanguageCommand kLanguageCommands[] = {
    {LanguageAuto, std::nullopt},
    {LanguageJapanese, InterfaceLanguage::Japanese},
    {LanguageEnglish, InterfaceLanguage::English},
};

// The difference between the two enumerators: with FileExit at n and EndOfPageCommands at n+15,
// this is 15, the number of specs listed below. The array is sized by it, so the list fits only
// while the shared commands stay one consecutive run ending just before EndOfPageCommands.
constexpr std::size_t kSharedCount =
    static_cast<UINT>(EndOfPageCommands) - static_cast<UINT>(FileExit);

// Constexpr so that the static_assert below can evaluate it; the style supplies what differs
// between the pages: the exit shortcut, the version caption and image, and the option menu's
// caption and name.
constexpr std::array<ui::ActionSpec, kSharedCount> SharedActions(const PageCommandStyle& style) {
    // None of them touches what long work holds: all of them stay usable meanwhile.
    constexpr unsigned kBusy = ui::kActionWhileBusy;
    constexpr unsigned kCheck = ui::kActionCheckable | kBusy;
    // Checkable and checked at the start, which LoadSettings keeps as the default when a key is
    // missing.
    constexpr unsigned kOn = ui::kActionCheckable | ui::kActionChecked | kBusy;
    // Disabled at the start; SetZoomActionsEnabled turns these on while a preview has the focus.
    constexpr unsigned kOff = ui::kActionDisabled | kBusy;
    // The three language actions share this group, which makes their mark a radio mark that
    // Action_LanguageExecute reads.
    constexpr int kLanguageGroup = 1;
    return {{
        {.command = FileExit,
         .name = L"Action_FileExit",
         .caption = TrLater(L"終了(&X)"),
         .hint = TrLater(L"プログラム終了"),
         .shortcut = style.exitShortcut,
         .flags = kBusy},
        {.command = HelpVersionInfo,
         .name = L"Action_HelpVersionInfo",
         .caption = style.versionCaption,
         .hint = TrLater(L"バージョン情報"),
         .imageIndex = style.versionImage,
         .shortcut = {VK_F1},
         .flags = kBusy},
        {.command = ShowToolBar,
         .name = L"Action_ShowToolBar",
         .caption = TrLater(L"ツールバー(&B)"),
         .hint = TrLater(L"ツールバーの表示のON/OFF"),
         .imageIndex = ToolImage::ToolBar,
         .flags = kOn},
        {.command = ShowStatusBar,
         .name = L"Action_ShowStatusBar",
         .caption = TrLater(L"ステータスバー(&S)"),
         .hint = TrLater(L"ステータスバーの表示のON/OFF"),
         .imageIndex = ToolImage::StatusBar,
         .flags = kOn},
        {.command = ShowPopupHint,
         .name = L"Action_ShowPopupHint",
         .caption = TrLater(L"ヒントをポップアップ表示(&H)"),
         .hint = TrLater(L"ヒントのポップアップ表示のON/OFF"),
         .imageIndex = ToolImage::Hint,
         .flags = kOn},
        // The zoom commands are usable only while a preview has the focus.
        {.command = ZoomUp,
         .name = L"Action_ZoomUp",
         .caption = TrLater(L"拡大(&U)"),
         .hint = TrLater(L"画像の表示倍率アップ"),
         .imageIndex = ToolImage::ZoomIn,
         .flags = kOff},
        {.command = ZoomDown,
         .name = L"Action_ZoomDown",
         .caption = TrLater(L"縮小(&D)"),
         .hint = TrLater(L"画像の表示倍率ダウン"),
         .imageIndex = ToolImage::ZoomOut,
         .flags = kOff},
        {.command = Zoom100,
         .name = L"Action_Zoom100",
         .caption = TrLater(L"実寸表示(&1)"),
         .hint = TrLater(L"画像を実寸表示"),
         .imageIndex = ToolImage::ActualSize,
         .flags = kOff},
        {.command = ZoomAlwaysFit,
         .name = L"Action_ZoomAlwaysFit",
         .caption = TrLater(L"オートサイズ(&A)"),
         .hint = TrLater(L"画像を表示領域のサイズに合わせて自動調整する"),
         .imageIndex = ToolImage::Fit,
         .flags = kCheck | kOff},
        // The main window's follow options, the same in both pages' menus.
        {.command = FollowMonitors,
         .name = L"Action_FollowMonitors",
         .caption = TrLater(L"モニター構成が変わったら壁紙を合わせる(&M)"),
         .hint = TrLater(L"モニター構成が変わったら、その構成で設定した壁紙に自動で切り替える"),
         .flags = kOn},
        {.command = FollowNewMonitors,
         .name = L"Action_FollowNewMonitors",
         .caption = TrLater(L"初めてのモニターにプライマリモニターの壁紙(&N)"),
         .hint = TrLater(L"初めてのモニターに、背景色ではなくプライマリモニターの壁紙を表示する"),
         .flags = kCheck},
        {.command = FollowAtLogon,
         .name = L"Action_FollowAtLogon",
         .caption = TrLater(L"ログオン時に壁紙の追従を開始(&L)"),
         .hint = TrLater(L"プログラムを閉じていても、モニター構成が変わったら壁紙を合わせる"),
         .flags = kCheck},
        // The language of the next start.
        {.command = LanguageAuto,
         .name = L"Action_LanguageAuto",
         .caption = TrLater(L"自動"),
         .hint = TrLater(L"Windows の表示言語で表示する (次回の起動から)"),
         .groupIndex = kLanguageGroup,
         .flags = kCheck},
        {.command = LanguageJapanese,
         .name = L"Action_LanguageJapanese",
         .caption = TrLater(L"日本語"),
         .hint = TrLater(L"日本語で表示する (次回の起動から)"),
         .groupIndex = kLanguageGroup,
         .flags = kCheck},
        {.command = LanguageEnglish,
         .name = L"Action_LanguageEnglish",
         .caption = TrLater(L"English"),
         .hint = TrLater(L"英語で表示する (次回の起動から)"),
         .groupIndex = kLanguageGroup,
         .flags = kCheck},
    }};
}

// Evaluated while compiling, with a default-made style; the build stops whenever CoversCommands
// returns false for this table and the range FileExit to EndOfPageCommands.
static_assert(ui::CoversCommands(SharedActions({}), FileExit, EndOfPageCommands));

// The page's menus, then the display options and the help menu.
std::vector<ui::MenuItemSpec> MenuItems(const PageTables& tables) {
    // The page's own entries come first, so options and help are the last top-level menus; level 0
    // is a top menu, 1 its items, 2 the language submenu's items.
    std::vector<ui::MenuItemSpec> items(tables.menu.begin(), tables.menu.end());
    const PageCommandStyle& style = tables.shared;
    items.insert(items.end(),
                 {
                     {.caption = style.optionMenuCaption, .name = style.optionMenuName},
                     {.level = 1, .command = ShowToolBar},
                     {.level = 1, .command = ShowStatusBar},
                     {.level = 1, .command = ShowPopupHint},
                     {.level = 1, .caption = ui::kSeparator},
                     {.level = 1, .command = FollowMonitors},
                     {.level = 1, .command = FollowNewMonitors},
                     {.level = 1, .command = FollowAtLogon},
                     {.level = 1, .caption = ui::kSeparator},
                     {.level = 1, .caption = TrLater(L"言語(&G)"), .name = L"MenuItem_Language"},
                     {.level = 2, .command = LanguageAuto},
                     {.level = 2, .command = LanguageJapanese},
                     {.level = 2, .command = LanguageEnglish},
                     {.caption = TrLater(L"ヘルプ(&H)"), .name = L"MenuItem_Help"},
                     {.level = 1, .command = HelpVersionInfo},
                 });
    return items;
}

// A separator goes only between groups: groups of 3 and 2 buttons give 3, a separator and 2, six
// entries in all. An empty first group adds nothing, not even a separator.
std::vector<ui::ToolButtonSpec> ToolButtons(std::span<const ToolGroup> groups) {
    std::vector<ui::ToolButtonSpec> buttons;
    for (const ToolGroup& group : groups) {
        if (!buttons.empty()) buttons.push_back(ui::kToolSeparator);
        buttons.insert(buttons.end(), group.begin(), group.end());
    }
    return buttons;
}

}  // namespace

// Only names the form and keeps the tables and context; no window, action or bar exists until
// Create.
WallpaperPage::WallpaperPage(const PageTables& tables, ui::Component* owner,
                             const PageContext& context)
    : ui::Form(tables.formName, owner),
      tables_(tables),
      context_(context),
      body_(L"Panel_Body", this) {}

WallpaperPage::~WallpaperPage() = default;

// The order matters: the bars are children of Handle(), the menu and tool bar take *Actions(),
// binding needs the actions, and the page's FormCreate runs once the shared parts exist. Arrange
// lays everything out last. Returns false if the window or the body cannot be made.
bool WallpaperPage::Create(HWND parent) {
    if (!CreateWindowOfClass(L"TApp_TOOLWallpaperPage", Tr(tables_.caption),
                             WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT,
                             RECT{0, 0, 0, 0}, parent)) {
        return false;
    }
    // Shared actions first, then the page's own from tables_.actions.
    auto actions = std::make_unique<ui::ActionList>(L"ActionList1", this);
    actions->Add(SharedActions(tables_.shared));
    actions->Add(tables_.actions);
    SetActions(std::move(actions));
    mainMenu_ = std::make_unique<ui::Menu>(L"MainMenu_Main", this, *Actions(), MenuItems(tables_),
                                           ui::Menu::Kind::Bar, tables_.ownerDrawMenu);
    SetToolBar(std::make_unique<ui::ToolBar>(L"ToolBar_Main", this, Handle(), kToolBarId,
                                             *Actions(), ToolButtons(tables_.toolGroups),
                                             ui::ImageStrip{L"TOOL_IMAGES", kToolImageCount}));
    SetStatusBar(std::make_unique<ui::StatusBar>(L"StatusBar_Hint", this, Handle(), kStatusBarId));
    if (!body_.Create(Handle(), RECT{0, 0, 0, 0})) return false;
    Dock().Add(body_.Handle(), ui::Align::Client);
    BindSharedCommands();
    SetFontSpec(ui::FontSpec{});
    FormCreate();
    Arrange();
    return true;
}

// The three display options share one handler that reapplies all three, and the three language
// entries share one that finds the entry now checked.
void WallpaperPage::BindSharedCommands() {
    using Self = WallpaperPage;
    Bind(FileExit, &Self::Action_FileExitExecute);
    Bind(HelpVersionInfo, &Self::Action_HelpVersionInfoExecute);
    for (PageCommand option : {ShowToolBar, ShowStatusBar, ShowPopupHint})
        Bind(option, &Self::ApplyDisplayOptions);
    Bind(ZoomUp, &Self::Action_ZoomUpExecute);
    Bind(ZoomDown, &Self::Action_ZoomDownExecute);
    Bind(Zoom100, &Self::Action_Zoom100Execute);
    Bind(ZoomAlwaysFit, &Self::Action_ZoomAlwaysFitExecute);
    Bind(FollowMonitors, &Self::Action_FollowMonitorsExecute);
    Bind(FollowNewMonitors, &Self::Action_FollowNewMonitorsExecute);
    Bind(FollowAtLogon, &Self::Action_FollowAtLogonExecute);
    for (const auto& [command, setting] : kLanguageCommands)
        Bind(command, &Self::Action_LanguageExecute);
}

// Copies MonitorFollow's state into the marks; the main window calls this on every follow change,
// so the menus of both pages agree.
void WallpaperPage::SyncFollowOptions() {
    ActionFor(FollowMonitors).SetChecked(Follow().Options().followMonitors);
    ActionFor(FollowNewMonitors)
        .SetChecked(Follow().Options().newMonitors == NewMonitorContent::PrimaryRecipe);
    ActionFor(FollowAtLogon).SetChecked(Follow().StartsAtLogon());
}

// The check marks have turned already; the options follow them, and both pages follow the
// options (the logon start follows what the registry holds afterwards).
void WallpaperPage::Action_FollowMonitorsExecute() {
    Follow().SetFollowMonitors(ActionFor(FollowMonitors).Checked());
}

void WallpaperPage::Action_FollowNewMonitorsExecute() {
    // Checked means PrimaryRecipe and unchecked Background, the same test SyncFollowOptions
    // applies when setting the mark.
    Follow().SetNewMonitors(ActionFor(FollowNewMonitors).Checked()
                                ? NewMonitorContent::PrimaryRecipe
                                : NewMonitorContent::Background);
}

void WallpaperPage::Action_FollowAtLogonExecute() {
    Follow().SetStartAtLogon(ActionFor(FollowAtLogon).Checked());
}

void WallpaperPage::SyncLanguageChoice() {
    // The optionals are compared: an empty setting checks only LanguageAuto, and English checks
    // only LanguageEnglish.
    for (const auto& [command, setting] : kLanguageCommands)
        ActionFor(command).SetChecked(setting == context_.language.Setting());
}

// The radio mark has moved to the entry chosen already.
void WallpaperPage::Action_LanguageExecute() {
    for (const auto& [command, setting] : kLanguageCommands) {
        // The first checked entry in table order is chosen; if none is checked, nothing is chosen.
        if (ActionFor(command).Checked()) return context_.language.Choose(setting);
    }
}

// Shows or hides the tool bar and the status bar and switches the pop-up hints.
void WallpaperPage::ApplyDisplayOptions() {
    // Both bars exist once Create has run; Arrange then lets the body take the space a hidden bar
    // gives up.
    ShowWindow(Tools()->Handle(), ActionFor(ShowToolBar).Checked() ? SW_SHOWNA : SW_HIDE);
    ShowWindow(Status()->Handle(), ActionFor(ShowStatusBar).Checked() ? SW_SHOWNA : SW_HIDE);
    SetPopupHints(ActionFor(ShowPopupHint).Checked());
    Arrange();
}

namespace {

struct DisplayOptionKey {
    PageCommand command;
    const wchar_t* key;
};
constexpr DisplayOptionKey kDisplayOptionKeys[] = {
    {ShowToolBar, L"ToolBar"}, {ShowStatusBar, L"StatusBar"}, {ShowPopupHint, L"PopupHint"}};

}  // namespace

void WallpaperPage::LoadSettings(TMyIniFile& file) {
    for (const auto& [command, key] : kDisplayOptionKeys) {
        ui::Action& action = ActionFor(command);
        // The current mark is the default, so a file without "ToolBar" leaves the tool bar shown
        // as kOn made it.
        action.SetChecked(file.ReadBool(tables_.optionSection, key, action.Checked()));
    }
    // Applied once, after all three have been read.
    ApplyDisplayOptions();
}

void WallpaperPage::SaveSettings(TMyIniFile& file) {
    // Written under the section from the page's tables, the same one LoadSettings reads.
    for (const auto& [command, key] : kDisplayOptionKeys)
        file.WriteBool(tables_.optionSection, key, ActionFor(command).Checked());
}

// The tool bar stays usable, so that the commands that run while busy (the cancel among
// them) can be reached; the focus comes back where it was.
void WallpaperPage::BusyChanged(bool busy) {
    if (busy) {
        const HWND focus = GetFocus();
        // Only a focus inside the body is remembered; a focus on the tool bar is left where it is.
        focusBeforeBusy_ = focus && IsChild(body_.Handle(), focus) ? focus : nullptr;
    }
    EnableWindow(body_.Handle(), !busy);
    Actions()->SetBusy(busy);
    // IsWindow guards against a control destroyed while the work ran.
    if (!busy && focusBeforeBusy_ && IsWindow(focusBeforeBusy_)) SetFocus(focusBeforeBusy_);
}

LRESULT WallpaperPage::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Only WM_DROPFILES is handled here; the names are read and handed to the page's OnDropFiles.
    if (message != WM_DROPFILES) return ui::Form::HandleMessage(message, wParam, lParam);
    const win::TMyDropFiles drop(Handle(), reinterpret_cast<HDROP>(wParam));
    OnDropFiles(drop.Names());
    return 0;
}

// Closes the main window while docked, the page itself if it ever floats.
void WallpaperPage::Action_FileExitExecute() {
    // frameWindow_ is the main window that EnsureCreatePage sets. The close is posted, so the main
    // window's OnClose runs after this command's handler has returned.
    PostMessageW(frameWindow_ ? frameWindow_ : Handle(), WM_CLOSE, 0, 0);
}

// The address is the user guide beside the program; without one the dialog says so.
void WallpaperPage::Action_HelpVersionInfoExecute() {
    const std::wstring guide = UserGuideAddress();
    // An empty address leaves the memo telling that the guide is missing before the dialog shows.
    if (guide.empty()) GetVersionInfoDialog().SetVersionMemo(UserGuideMissing());
    ShowVersionInfo(guide);
}

// The four zoom actions, bundled for the helpers in ui.
ui::ZoomActions WallpaperPage::Zoom() const {
    return {ActionFor(ZoomUp), ActionFor(ZoomDown), ActionFor(Zoom100), ActionFor(ZoomAlwaysFit)};
}

void WallpaperPage::SetZoomActionsEnabled(bool on) {
    ui::SetZoomActionsEnabled(Zoom(), on, ZoomTarget());
}

// Without a focused preview nothing happens. Otherwise a step leaves fit mode and clears its mark
// before zooming, and ZoomChanged lets the page react.
void WallpaperPage::ZoomBy(int step) {
    ui::PreviewGrid* target = ZoomTarget();
    if (!target) return;
    target->SetFitMode(false);
    ActionFor(ZoomAlwaysFit).SetChecked(false);
    target->ZoomStep(step);
    ZoomChanged(*target);
}

void WallpaperPage::Action_ZoomUpExecute() {
    ZoomBy(+1);
}

void WallpaperPage::Action_ZoomDownExecute() {
    ZoomBy(-1);
}

void WallpaperPage::Action_Zoom100Execute() {
    ui::PreviewGrid* target = ZoomTarget();
    if (!target) return;
    // The fit mark is cleared before the actual size is shown, as in ZoomBy.
    ActionFor(ZoomAlwaysFit).SetChecked(false);
    target->ActualSize();
    ZoomChanged(*target);
}

// The check mark is the target's mode, whichever way the command was reached.
void WallpaperPage::Action_ZoomAlwaysFitExecute() {
    ui::PreviewGrid* target = ZoomTarget();
    if (!target) return;
    target->SetFitMode(true);
    ActionFor(ZoomAlwaysFit).SetChecked(true);
    ZoomChanged(*target);
}

}  // namespace tessera::app
