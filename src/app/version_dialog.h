#pragma once
// The version information dialog: the program's icon, title and file version, its
// description, an optional text block and an optional web address, all from the version
// information of the program's own file.
#include <windows.h>

#include <functional>
#include <string>

#include "ui/controls/button.h"
#include "ui/controls/icon_image.h"
#include "ui/controls/label.h"
#include "ui/controls/memo.h"
#include "ui/form.h"

namespace tessera::app {

class THelp_VersionInfo : public ui::Form {
public:
    THelp_VersionInfo();

    bool FormCreate();
    void SetVersionUrl(const std::wstring& text);
    void SetVersionMemo(const std::wstring& text);
    // Shows the dialog modally over the application's window until it is closed.
    void ShowModal();

    std::wstring TitleLine() const { return lblHelp_Ver_.Text(); }
    std::wstring Description() const { return lblHelp_Description_.Text(); }
    std::wstring Url() const { return url_; }
    bool UrlVisible() const { return urlVisible_; }
    bool MemoVisible() const { return memoVisible_; }
    // Layout in pixels at 96 DPI.
    SIZE DesignClientSize() const { return {clientWidth_, clientHeight_}; }
    int CommandPanelHeight() const { return cmdHeight_; }
    const ui::Button& CloseButton() const { return btnClose_; }
    const ui::Label& UrlLabel() const { return lblURL_; }

    // Called once the dialog is up, before its message loop waits (tests close it here).
    static std::function<void(THelp_VersionInfo&)> onShown;

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDpiChanged(UINT dpi, const RECT* suggested) override;

private:
    SIZE MeasureUrl() const;
    void Layout();
    void FormShow();
    void btnCloseClick();
    void lblURLClick();
    void OnPaint();

    ui::IconImage imgIcon_{L"imgIcon", this};
    ui::Label lblHelp_Ver_{L"lblHelp_Ver", this};
    ui::Label lblHelp_Description_{L"lblHelp_Description", this};
    ui::Memo edtMemo_{L"edtMemo", this};
    ui::Label lblURL_{L"lblURL", this};
    ui::Button btnClose_{L"btnClose", this};
    std::wstring url_;
    int clientWidth_ = 400;
    int clientHeight_ = 180;
    int cmdHeight_ = 50;
    bool urlVisible_ = false;
    bool memoVisible_ = true;
    bool shown_ = false;  // the form's tag: the minimum size is taken at the first showing
    bool closed_ = false;
    SIZE minimum_{0, 0};
};

// The dialog if it exists, else a new one (kept in the program-wide reference).
THelp_VersionInfo& GetVersionInfoDialog();
// Shows the dialog with the address and releases it afterwards.
void ShowVersionInfo(const std::wstring& url);
void ReleaseVersionInfoDialog();

}  // namespace tessera::app
