#pragma once
// What the two pages of the main window share: a child form docked into a tab, with its
// own menu bar (shown by the main window while the tab is active), tool bar and status bar,
// the commands both pages have (exit, version, the display options, zoom), and the
// settings hooks the main window calls.
#include <windows.h>

#include <array>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "app/follow/monitor_follow.h"
#include "app/language_choice.h"
#include "app/save_failures.h"
#include "core/ini_file.h"
#include "core/param.h"
#include "core/screen.h"
#include "tool_images.h"
#include "ui/form.h"
#include "ui/long_work.h"
#include "ui/menu.h"
#include "ui/panel.h"
#include "ui/preview.h"

namespace tessera::app {

// The commands of every page; a page's own commands are numbered after these.
enum class PageCommand : UINT {
    FileExit = 100,
    HelpVersionInfo,
    ShowToolBar,
    ShowStatusBar,
    ShowPopupHint,
    ZoomUp,
    ZoomDown,
    Zoom100,
    ZoomAlwaysFit,
    FollowMonitors,
    FollowNewMonitors,
    FollowAtLogon,
    LanguageAuto,
    LanguageJapanese,
    LanguageEnglish,
    EndOfPageCommands
};

// Where the shared commands and menus differ between the pages.
struct PageCommandStyle {
    const wchar_t* versionCaption;
    ui::ImageIndex versionImage;
    ui::Shortcut exitShortcut;
    const wchar_t* optionMenuCaption;  // the menu of the three display options
    const wchar_t* optionMenuName;
};

using ToolGroup = std::span<const ui::ToolButtonSpec>;

// The tool bar groups both pages show.
inline constexpr ui::ToolButtonSpec kZoomTools[] = {
    {.command = PageCommand::ZoomUp},
    {.command = PageCommand::ZoomDown},
    {.command = PageCommand::Zoom100},
    {.command = PageCommand::ZoomAlwaysFit, .style = ui::ToolButtonStyle::Check},
};
inline constexpr ui::ToolButtonSpec kDisplayOptionTools[] = {
    {.command = PageCommand::ShowToolBar, .style = ui::ToolButtonStyle::Check},
    {.command = PageCommand::ShowStatusBar, .style = ui::ToolButtonStyle::Check},
    {.command = PageCommand::ShowPopupHint, .style = ui::ToolButtonStyle::Check},
};

struct PageTables {
    const wchar_t* formName;
    const wchar_t* caption;
    const wchar_t* optionSection;  // section of ToolBar, StatusBar and PopupHint
    PageCommandStyle shared;
    std::span<const ui::ActionSpec> actions;  // the page's own commands
    // The page's own menus; the display options and help menus follow them.
    std::span<const ui::MenuItemSpec> menu;
    std::span<const ToolGroup> toolGroups;  // separated on the tool bar
    bool ownerDrawMenu = false;             // the main menu is painted by ui::MenuPainter
};

// What the main window gives its pages, and outlives them: the window's long work, the
// monitors the wallpapers are made for, the program's command line, the following of
// the monitors that remembers every wallpaper set, and the language chosen for the next
// start.
struct PageContext {
    ui::LongWork& work;
    TMyScreen& screen;
    const TMyParam& param;
    MonitorFollow& follow;
    LanguageChoice& language;
};

class WallpaperPage : public ui::Form {
public:
    using Command = PageCommand;

    WallpaperPage(const PageTables& tables, ui::Component* owner, const PageContext& context);
    ~WallpaperPage() override;

    // Creates the page as a child of its tab sheet.
    bool Create(HWND parent);
    // The page's MainMenu_Main: its menu bar, which the main window shows.
    HMENU MenuBar() const { return mainMenu_ ? mainMenu_->Handle() : nullptr; }
    const ui::Menu* MainMenu() const { return mainMenu_.get(); }
    ui::Menu* MainMenu() { return mainMenu_.get(); }
    ui::Panel& Body() { return body_; }
    // The action of one of the page's commands (PageCommand or the page's own enum).
    ui::Action& ActionFor(ui::CommandId command) const { return (*Actions())[command]; }
    // Set while the page runs inside the main window: exit closes that window.
    void SetFrameWindow(HWND frame) { frameWindow_ = frame; }

    virtual void LoadSettings(TMyIniFile& file);
    virtual void SaveSettings(TMyIniFile& file);
    // Writes the page's own files (at the end of the program and of the session); what
    // cannot be written goes to `failures`.
    virtual void SaveFiles(SaveFailures& /*failures*/) {}
    void ApplyDisplayOptions();
    // While long work holds the window only the commands that run while busy are on, and
    // the page's body takes no input.
    virtual void BusyChanged(bool busy);

    // The check marks of the follow options as the options are now.
    void SyncFollowOptions();
    // The check mark of the language entry as the choice is now.
    void SyncLanguageChoice();

    ui::LongWork& Work() const { return context_.work; }
    MonitorFollow& Follow() const { return context_.follow; }
    TMyScreen& Screen() const { return context_.screen; }
    const TMyParam& Param() const { return context_.param; }

protected:
    virtual void FormCreate() {}
    void OnResize() override {}

    // Runs the handler when the command executes. The command must be a PageCommand or
    // one of the page's own (Page::Command), so a binding to a command of another page or
    // to one that does not exist does not compile.
    template <typename Page, typename Command>
    void Bind(Command command, void (Page::*handler)()) {
        static_assert(
            std::is_same_v<Command, typename Page::Command> || std::is_same_v<Command, PageCommand>,
            "a page binds its own commands and the shared ones");
        ActionFor(command).onExecute = [this, handler] { (static_cast<Page*>(this)->*handler)(); };
    }

    // Files and folders dropped on the page, in the order the shell gives them; a page
    // accepts drops with DragAcceptFiles.
    virtual void OnDropFiles(const std::vector<std::wstring>&) {}
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The preview the zoom commands act on, if any.
    virtual ui::PreviewGrid* ZoomTarget() { return nullptr; }
    // After a zoom command changed the target's bounds (captions follow here).
    virtual void ZoomChanged(ui::PreviewGrid&) {}
    void SetZoomActionsEnabled(bool on);

private:
    void BindSharedCommands();
    ui::ZoomActions Zoom() const;
    void Action_FileExitExecute();
    void Action_HelpVersionInfoExecute();
    void Action_ZoomUpExecute();
    void Action_ZoomDownExecute();
    void Action_Zoom100Execute();
    void Action_ZoomAlwaysFitExecute();
    void Action_FollowMonitorsExecute();
    void Action_FollowNewMonitorsExecute();
    void Action_FollowAtLogonExecute();
    void Action_LanguageExecute();
    void ZoomBy(int step);

    const PageTables& tables_;
    PageContext context_;
    HWND focusBeforeBusy_ = nullptr;
    std::unique_ptr<ui::Menu> mainMenu_;
    ui::Panel body_;
    HWND frameWindow_ = nullptr;
};

}  // namespace tessera::app
