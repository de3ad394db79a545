/*
 * Keeps a list of program paths and shows it as entries of three menus: the main menu's program
 * sub-menu, its removal sub-menu and the tool bar's drop-down Menu_Program. The list has no
 * storage of its own. Each entry carries its path as its hint, and Programs reads the list back
 * from the drop-down's entries. Adding, removing and loading all build a whole new list and hand
 * it to RebuildProgramMenus, which clears the three menus and refills them. Clicking an entry in
 * the removal menu removes that program; clicking one in the other menus runs it.
 */
#include "app/create/program_launcher.h"

#include <shlobj.h>

#include "core/codecs/image_format.h"
#include "core/file_names.h"
#include "core/text/translation.h"
#include "core/text_compare.h"
#include "win/files/file_kind.h"
#include "win/system/keys.h"
#include "win/system/program_start.h"
#include "win/system/program_window.h"
#include "win/system/prompts.h"
#include "win/system/shortcut_link.h"
#include "win/system/special_folders.h"

namespace tessera::app {
namespace {

constexpr wchar_t kProgramMenu[] = L"Menu_Program";
// LoadProgramList and SaveProgramList both use this section, so the saved list is the one loaded
// at the next start.
constexpr wchar_t kListSection[] = L"WALLPAPERCREATE_ProgramList";

std::wstring ProgramFilesFolder() {
    return win::SpecialFolderPath(CSIDL_PROGRAM_FILES);
}

// The result is compared with a lower-case literal, so a ".LNK" file counts only because
// LowerExtension lowers it.
bool IsShortcut(const std::wstring& path) {
    return codecs::LowerExtension(path) == L".lnk";
}

}  // namespace

ProgramLauncher::ProgramLauncher(ui::Form& page, ui::Menu& mainMenu, ProgramActions actions,
                                 win::TMyOpenFileDialog& dialog)
    : mainMenu_(mainMenu),
      actions_(actions),
      programMenu_(kProgramMenu, &page, *page.Actions(), {}, ui::Menu::Kind::Popup, true),
      dialog_(dialog) {
    // Only the removal slot's sub-menu is made here; RebuildProgramMenus ensures both slots each
    // time.
    mainMenu_.EnsureSubMenu(CreateMenuSlot::ProgramRemoval);
    // The lambda holds this, so the launcher must outlive the add action's use of it.
    actions_.add.onExecute = [this] { Action_ProgramAddExecute(); };
    dialog_.Title = Tr(L"プログラムを追加...");
    // The entries' names are translated; their patterns are the same in every language.
    dialog_.Filter = Tr(L"プログラム") + L" (*.exe;*.com;*.lnk;*.bat)|*.exe;*.com;*.lnk;*.bat|" +
                     Tr(L"すべてのファイル") + L" (*.*)|*.*";
    // With links not dereferenced, a chosen shortcut is listed as the .lnk itself;
    // BringRunningProgramToFront resolves it later.
    dialog_.Options |= win::ofPathMustExist | win::ofFileMustExist | win::ofNoDereferenceLinks;
    dialog_.InitialDir = ProgramFilesFolder();
}

std::vector<std::wstring> ProgramLauncher::Programs() const {
    std::vector<std::wstring> list;
    // The order of Menu_Program's entries is the list's order, and SaveProgramList writes it.
    for (const ui::MenuItem* entry : programMenu_.Entries(programMenu_.Handle()))
        list.push_back(entry->hint);
    return list;
}

// The fixed items of the "プログラム(&P)" sub-menu stay; only the entries go. Entries are
// named after the item or menu that holds them.
void ProgramLauncher::RebuildProgramMenus(const std::vector<std::wstring>& list) {
    const auto inItem = [this](CreateMenuSlot slot, bool removes) {
        return EntryParent{mainMenu_, mainMenu_.EnsureSubMenu(slot), mainMenu_.Item(slot).Name(),
                           removes};
    };
    const EntryParent parents[] = {
        inItem(CreateMenuSlot::Programs, false),
        {programMenu_, programMenu_.Handle(), programMenu_.Name(), false},
        inItem(CreateMenuSlot::ProgramRemoval, true),
    };
    // All three menus are emptied before any path goes in, so each path shows once per menu. The
    // icon cache goes too, since its keys are paths that may have left the list.
    for (const EntryParent& parent : parents) parent.menu.ClearEntries(parent.handle);
    painter_.ForgetIcons();
    // Each path goes into all three menus before the next, so all three keep the list's order.
    for (const std::wstring& path : list) {
        for (const EntryParent& parent : parents) AddEntry(parent, path);
    }
    // An empty list disables both parents: the list's item and tool bar button, and the removal
    // sub-menu.
    actions_.program.SetEnabled(!list.empty());
    actions_.del.SetEnabled(!list.empty());
}

// The entry carries its path as its hint; its name comes from the parent's.
void ProgramLauncher::AddEntry(const EntryParent& parent, const std::wstring& path) {
    // The flag is copied because parent refers to an element of RebuildProgramMenus' local array,
    // which is gone when a click comes.
    const bool removes = parent.removes;
    parent.menu.AddEntry(parent.handle,
                         {.caption = ExtractFileName(path),
                          .namePrefix = L"__" + parent.name,
                          .onClick =
                              [this, removes](ui::MenuItem& entry) {
                                  if (removes) return Action_ProgramDelExecute(entry);
                                  Action_ProgramRunExecute(entry);
                              },
                          .hint = path,
                          .onDraw =
                              [this](const DRAWITEMSTRUCT& draw, const ui::MenuItem& entry) {
                                  painter_.Draw(draw, entry.hint, entry.caption, entry.menu->Dpi());
                              }});
}

// Shift starts the dialog in the program-files folder; cancelling puts the folder back.
void ProgramLauncher::Action_ProgramAddExecute() {
    const std::wstring remembered = dialog_.InitialDir;
    if (win::KeysDown({VK_SHIFT})) dialog_.InitialDir = ProgramFilesFolder();
    if (!dialog_.Execute()) {
        dialog_.InitialDir = remembered;
        return;
    }
    const std::wstring chosen = dialog_.FileName();
    // The next dialog opens in the chosen file's folder.
    dialog_.InitialDir = FolderWithSeparator(chosen);
    std::vector<std::wstring> list = Programs();
    // Paths are compared upper-cased, so "C:\Tools\A.EXE" and "c:\tools\a.exe" count as one
    // program; the second is refused with a message.
    const std::wstring upper = LocaleUpperCase(chosen);
    for (const std::wstring& path : list) {
        if (LocaleUpperCase(path) != upper) continue;
        win::ShowInfo(Tr(L"%1\rは登録済みです", ExtractFileName(chosen)));
        return;
    }
    list.push_back(chosen);
    RebuildProgramMenus(list);
}

// Every entry with the same path is asked about; the menus are rebuilt either way.
void ProgramLauncher::Action_ProgramDelExecute(const ui::MenuItem& entry) {
    const std::wstring upper = LocaleUpperCase(entry.hint);
    const std::wstring question = Tr(L"%1\rをリストから削除しますか", ExtractFileName(entry.hint));
    std::vector<std::wstring> kept;
    for (const std::wstring& path : Programs()) {
        // The question is asked only for matching paths. Yes drops that path; No keeps it. A path
        // listed twice in different case is asked about twice.
        if (LocaleUpperCase(path) == upper && win::AskYesNo(question) == IDYES) continue;
        kept.push_back(path);
    }
    RebuildProgramMenus(kept);
}

void ProgramLauncher::Action_ProgramRunExecute(const ui::MenuItem& entry) {
    const std::wstring path = entry.hint;
    // A program whose file has gone does nothing, and no message is shown.
    if (!win::IsFile(path)) return;
    // When no running window is found, the program is started as usual.
    if (actions_.foreground.Checked() && BringRunningProgramToFront(path)) return;
    win::StartProgram(path);
}

// A shortcut stands for its target; a shortcut that cannot be read stands for itself.
bool ProgramLauncher::BringRunningProgramToFront(const std::wstring& path) const {
    const std::wstring target = IsShortcut(path) ? win::ShortcutTarget(path).value_or(path) : path;
    const win::ProgramWindow found = win::FindProgramWindow(LocaleUpperCase(target));
    if (!found.window) return false;
    win::BringToFront(found);
    return true;
}

// The section is read and written raw: every line is an entry, a blank one too.
void ProgramLauncher::LoadProgramList(TMyIniFile& file) {
    TMyWStrings lines;
    file.ReadSectionRaw(kListSection, lines);
    std::vector<std::wstring> list;
    // Duplicates and blank lines in the section are kept as they are.
    for (int i = 0; i < lines.Count(); ++i) list.push_back(lines.Get(i));
    RebuildProgramMenus(list);
}

void ProgramLauncher::SaveProgramList(TMyIniFile& file) const {
    TMyWStrings lines;
    for (const std::wstring& path : Programs()) lines.Add(path);
    file.WriteSectionRaw(kListSection, lines);
}

}  // namespace tessera::app
