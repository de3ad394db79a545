#include "app/set/file_step_window.h"

#include <windows.h>

#include "app/set/file_paths.h"
#include "win/dialogs/file_dialog_filter.h"
#include "win/files/my_file_strings.h"
#include "win/system/prompts.h"

namespace tessera::app {

void PrepareRenameDialog(win::TMySaveFileDialog& dialog, const std::wstring& source) {
    dialog.SetFileName(source);
    dialog.InitialDir = FolderOf(source);
    dialog.FilterIndex =
        win::FilterIndexOfExtension(dialog.Filter, std::wstring(win::FileExtensionOf(source)));
}

std::optional<std::wstring> FileStepWindow::EntryAt(int row) {
    TMyListBoxExStrings& entries = targets_.entries;
    return task_.Ask(
        [&entries, row] { return row < entries.Count() ? entries.At(row) : std::wstring(); });
}

// A question holds copies of what it shows: the step may have gone on (cancelled) while
// the window's thread still runs it.
int FileStepWindow::Ask(const std::wstring& text) {
    return task_.Ask([text] { return win::AskYesNoCancel(text); }).value_or(IDCANCEL);
}

void FileStepWindow::Tell(const std::wstring& text) {
    task_.Ask([text] { win::ShowInfo(text); });
}

std::optional<std::wstring> FileStepWindow::ChooseNewName(const std::wstring& source) {
    win::TMySaveFileDialog& dialog = targets_.renameDialog;
    const auto chosen = task_.Ask([&dialog, source]() -> std::optional<std::wstring> {
        PrepareRenameDialog(dialog, source);
        if (!dialog.Execute()) return std::nullopt;
        return dialog.FileName();
    });
    return chosen.value_or(std::nullopt);
}

// Scanning from the last entry to the first, inside one update of the list.
void FileStepWindow::ReplaceEntries(const std::wstring& from, const std::wstring& to) {
    task_.Post([&entries = targets_.entries, from, to] {
        const TMyWStringsUpdate update(entries);
        for (int i = entries.Count() - 1; i >= 0; --i) {
            if (SameFileName(entries.At(i), from)) entries.Put(i, to);
        }
    });
}

void FileStepWindow::RemoveEntries(const std::wstring& path) {
    task_.Post([&entries = targets_.entries, path] {
        const TMyWStringsUpdate update(entries);
        for (int i = entries.Count() - 1; i >= 0; --i) {
            if (SameFileName(entries.At(i), path)) entries.Delete(i);
        }
    });
}

void FileStepWindow::ShowTransfer(bool sameDrive) {
    task_.Post([&bar = targets_.progress, sameDrive] {
        const ui::ProgressRange range = bar.Range();
        bar.SetPosition(sameDrive ? range.maximum : range.minimum);
        bar.SetVisible(true);
    });
}

void FileStepWindow::HideTransfer() {
    task_.Post([&bar = targets_.progress] { bar.SetVisible(false); });
}

// The window hears of the share at most every few tens of milliseconds (the runner's
// progress, which sets the bar).
void FileStepWindow::Transferred(int percent) {
    task_.Report(percent);
}

}  // namespace tessera::app
