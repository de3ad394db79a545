#pragma once
// The main window "壁紙設定" (TApp_TOOLWallpaper): a tab control with the creation and the
// selection page, the menu bar of the active page, the settings of the window and both
// pages, and the reactions to display changes and the end of the session.
//
// The window owns what its pages share and outlives them: the monitors, the command line
// and the long work of its thread. A close, the end of the session and a display change
// wait for long work to reach a safe point (ui/long_work.h).
#include <windows.h>

#include <memory>
#include <string>

#include "app/create_page.h"
#include "app/save_failures.h"
#include "app/set_page.h"
#include "core/ini_file.h"
#include "core/param.h"
#include "core/screen.h"
#include "ui/controls/tab_control.h"
#include "ui/form.h"
#include "ui/long_work.h"
#include "ui/panel.h"

namespace tessera::app {

class TApp_TOOLWallpaper : public ui::Form {
public:
    static constexpr wchar_t kDisplayChangeQuestion[] =
        L"モニター情報が変更されました。壁紙画像をリセットします\rよろしいですか\r\r"
        L"[はい] \u3000でリセットを行います\r\u3000壁紙画像の内容は失われます\r"
        L"[いいえ] でリセットを行いません\r"
        L"\u3000引き続き作業を行えますが「モニター情報更新」を行うまで「壁紙に設定」は行えません";

    // The monitors are read and the command line taken as the window is made.
    TApp_TOOLWallpaper();
    // Tests give the window a fixed list of monitors.
    explicit TApp_TOOLWallpaper(MonitorSource monitors);
    ~TApp_TOOLWallpaper() override;

    // Creates the window and runs FormCreate; Show brings it to the front and tells what
    // the last run could not save.
    bool Create();
    void Show();

    // The settings file (empty: the one beside the program).
    void SetSettingsFileName(std::wstring fileName) { settingsFileName_ = std::move(fileName); }
    // The selection page's list file (empty: the one beside the program).
    void SetListFileName(std::wstring fileName) { listFileName_ = std::move(fileName); }
    // Where failed saves wait for the next start (a key under HKEY_CURRENT_USER).
    void SetSaveFailureKey(std::wstring key) { saveFailures_.SetKey(std::move(key)); }
    void LoadSettings();
    // Writes the settings file; a failure goes to the failures told later.
    void SaveSettings();

    HWND PageControl1() const { return pageControl_.Handle(); }
    int ActivePage() const;
    void SelectPage(int index);  // as if the user clicked the tab
    TApp_TOOLWallpaperCreate* CreatePage() const { return createPage_.get(); }
    TApp_TOOLWallpaperSet* SetPage() const { return setPage_.get(); }
    TMyScreen& Screen() { return screen_; }
    ui::LongWork& Work() { return longWork_; }
    MonitorFollow& Follow() { return follow_; }
    // The program ends with its main window; tests keep their own message loop running.
    bool postQuitOnDestroy = true;

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    Form* MenuTarget() override;
    void OnResize() override;
    void OnDpiChanged(UINT dpi, const RECT* suggested) override;

private:
    void FormCreate();
    void FormDestroy();
    void PageControl1Change();
    void OnClose();
    void OnDisplayChange();
    void AskAboutDisplayChange();
    BOOL OnQueryEndSession();
    void OnEndSession(bool ending);
    void EndOpenMenusAndPrompts();
    void OnBusyChanged();
    // Stops the pages' long work and saves everything; what failed is told now or, at the
    // end of the session, at the next start.
    void StopAndSave(bool sessionEnding);
    void SaveEverything();
    void EnsureCreatePage();
    // The desktop made again for the monitors of the moment, before the pages read it.
    void FollowAtStart();
    void SyncFollowOptions();
    void DockPage(WallpaperPage& page, ui::Panel& sheet);
    void LayoutSheets();
    std::unique_ptr<TMyIniFile> OpenSettings() const;

    ui::LongWork longWork_;
    TMyScreen screen_;
    TMyParam param_;
    MonitorFollow follow_{longWork_};
    PageContext context_{longWork_, screen_, param_, follow_};
    SaveFailures saveFailures_;
    std::wstring settingsFileName_;
    std::wstring listFileName_;
    ui::TabControl pageControl_{L"PageControl1", this};
    ui::Panel tabSheetCreate_;
    ui::Panel tabSheetSet_;
    std::unique_ptr<TApp_TOOLWallpaperSet> setPage_;
    std::unique_ptr<TApp_TOOLWallpaperCreate> createPage_;
    bool closePending_ = false;
    bool displayChangePending_ = false;
    bool saved_ = false;
    bool sessionEnded_ = false;
    bool destroyed_ = false;
};

}  // namespace tessera::app
