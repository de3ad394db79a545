#pragma once
// The creation page's program launcher: a list of programs shown as entries of the
// "プログラム(&P)" sub-menu, of its removal sub-menu "リストから削除(&D)" and of the tool
// bar button's drop-down Menu_Program. An entry starts its program or, with
// "前面に移動のみ(&F)" on, brings the running program's window to the front.
#include <windows.h>

#include <string>
#include <vector>

#include "app/create/create_menu_slots.h"
#include "app/create/program_entry_painter.h"
#include "core/ini_file.h"
#include "ui/action.h"
#include "ui/form.h"
#include "ui/menu.h"
#include "win/dialogs/file_dialog.h"

namespace tessera::app {

// The page's actions the launcher drives.
struct ProgramActions {
    ui::Action& program;     // Action_Program: the list's parent and the tool bar button
    ui::Action& add;         // Action_ProgramAdd
    ui::Action& del;         // Action_ProgramDel: the removal sub-menu's parent
    ui::Action& foreground;  // Action_ProgramForeground
};

class ProgramLauncher {
public:
    // `mainMenu` holds the items of the slots Programs and ProgramRemoval; `dialog` is the
    // page's Dialog_Program, whose folder the page keeps with its other dialogs'.
    ProgramLauncher(ui::Form& page, ui::Menu& mainMenu, ProgramActions actions,
                    win::TMyOpenFileDialog& dialog);

    // Menu_Program, the drop-down of the tool bar's program button.
    HMENU ProgramMenu() const { return programMenu_.Handle(); }
    // The list in its order, as Menu_Program holds it.
    std::vector<std::wstring> Programs() const;
    // Puts the list into the three menus and enables the actions when it is not empty.
    void RebuildProgramMenus(const std::vector<std::wstring>& list);

    void Action_ProgramAddExecute();
    void Action_ProgramDelExecute(const ui::MenuItem& entry);
    void Action_ProgramRunExecute(const ui::MenuItem& entry);

    // The list (the section WALLPAPERCREATE_ProgramList).
    void LoadProgramList(TMyIniFile& file);
    void SaveProgramList(TMyIniFile& file) const;

    win::TMyOpenFileDialog& Dialog() { return dialog_; }  // Dialog_Program

private:
    // A menu the entries go into, and whether they remove their program.
    struct EntryParent {
        ui::Menu& menu;
        HMENU handle;
        std::wstring name;  // of the item or menu
        bool removes;
    };
    void AddEntry(const EntryParent& parent, const std::wstring& path);
    bool BringRunningProgramToFront(const std::wstring& path) const;

    ui::Menu& mainMenu_;
    ProgramActions actions_;
    ui::Menu programMenu_;  // Menu_Program
    win::TMyOpenFileDialog& dialog_;
    ProgramEntryPainter painter_;
};

}  // namespace tessera::app
