#pragma once
// The dialog "スライドショーの設定": where the pictures come from (the selection page's
// list, or folders and list files), when they change (an interval, times of day or both),
// their order, how the monitors share them, the style, the resident's hotkeys and icon,
// and whether the resident starts at logon. Bad entries are told on OK and the dialog
// stays, so that what is written is always what the resident can carry out.
#include <windows.h>

#include <array>
#include <functional>
#include <optional>

#include "core/slideshow/slideshow_settings.h"
#include "ui/controls/button.h"
#include "ui/controls/check_box.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/field_label.h"
#include "ui/controls/label.h"
#include "ui/dialog_form.h"
#include "win/dialogs/folder_dialog.h"

namespace tessera::app {

struct SlideshowChoice {
    SlideshowSettings settings;
    bool startAtLogon = false;
};

class TApp_SlideshowDialog : public ui::DialogForm {
public:
    TApp_SlideshowDialog(const SlideshowSettings& settings, bool startsAtLogon);

    // Shows the dialog modally over the application's window: the choice on OK. The
    // settings keep what the dialog does not show (position, background, the desk).
    std::optional<SlideshowChoice> ShowModal();

    ui::ComboBox& SourceKind() { return sourceKind_; }
    ui::EditBox& Sources() { return sources_; }
    ui::Button& AddFolderButton() { return addFolder_; }
    ui::EditBox& Every() { return every_; }
    ui::EditBox& At() { return at_; }
    ui::ComboBox& Order() { return order_; }
    ui::ComboBox& Monitors() { return monitors_; }
    ui::ComboBox& Style() { return style_; }
    ui::EditBox& HotkeyField(HotkeyAction action);
    ui::CheckBox& IconCheck() { return icon_; }
    ui::CheckBox& LogonCheck() { return logon_; }
    ui::Button& OkButton() { return ok_; }
    ui::Button& CancelButton() { return cancel_; }
    win::TMyOpenFolderDialog& FolderDialog() { return folderDialog_; }

    // Called once the dialog is up, before its message loop waits (tests drive it here).
    static std::function<void(TApp_SlideshowDialog&)> onShown;

private:
    struct Row;
    bool FormCreate();
    bool CreateRows();
    bool CreateChoices();
    void Fill();
    void Layout() override;
    void SyncEnabled();
    void AddFolder();
    // The settings of the fields; a message for a field that is wrong, which gets the focus.
    std::optional<SlideshowSettings> Read();

    SlideshowSettings settings_;
    bool startsAtLogon_;
    ui::FieldLabel sourceLabel_{L"Label_Source", this};
    ui::ComboBox sourceKind_{L"ComboBox_SourceKind", this};
    ui::EditBox sources_{L"Edit_Sources", this};
    ui::Button addFolder_{L"Button_AddFolder", this};
    ui::Label sourcesHint_{L"Label_SourcesHint", this};
    ui::FieldLabel everyLabel_{L"Label_Every", this};
    ui::EditBox every_{L"Edit_Every", this};
    ui::Label everyHint_{L"Label_EveryHint", this};
    ui::FieldLabel atLabel_{L"Label_At", this};
    ui::EditBox at_{L"Edit_At", this};
    ui::Label atHint_{L"Label_AtHint", this};
    ui::FieldLabel orderLabel_{L"Label_Order", this};
    ui::ComboBox order_{L"ComboBox_Order", this};
    ui::FieldLabel monitorsLabel_{L"Label_Monitors", this};
    ui::ComboBox monitors_{L"ComboBox_Monitors", this};
    ui::FieldLabel styleLabel_{L"Label_Style", this};
    ui::ComboBox style_{L"ComboBox_Style", this};
    ui::Label hotkeysTitle_{L"Label_Hotkeys", this};
    std::array<ui::FieldLabel, kHotkeyActionCount> hotkeyLabels_{
        {{L"Label_HotkeyNext", this},
         {L"Label_HotkeyPrevious", this},
         {L"Label_HotkeyPause", this},
         {L"Label_HotkeyUnderMouse", this}}};
    std::array<ui::EditBox, kHotkeyActionCount> hotkeys_{{{L"Edit_HotkeyNext", this},
                                                          {L"Edit_HotkeyPrevious", this},
                                                          {L"Edit_HotkeyPause", this},
                                                          {L"Edit_HotkeyUnderMouse", this}}};
    ui::Label hotkeysHint_{L"Label_HotkeysHint", this};
    ui::CheckBox icon_{L"CheckBox_Icon", this};
    ui::CheckBox logon_{L"CheckBox_Logon", this};
    ui::Button ok_{L"Button_OK", this};
    ui::Button cancel_{L"Button_Cancel", this};
    win::TMyOpenFolderDialog folderDialog_;
};

// Opens the dialog; the choice on OK.
std::optional<SlideshowChoice> ShowSlideshowDialog(const SlideshowSettings& settings,
                                                   bool startsAtLogon);

}  // namespace tessera::app
