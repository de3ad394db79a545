#pragma once
// What a file step on the worker needs of the window: its questions, dialogs and messages,
// the image list following each file, and the progress bar. Each member carries its call
// to the window's thread; the window's objects are touched nowhere else. Questions wait
// for their answer and get the cancel answer at once when the command is cancelled or
// the window closes; changes of the list and the bar are posted and never lost.
#include <optional>
#include <string>

#include "app/set/file_progress.h"
#include "app/set/list_box_strings.h"
#include "ui/controls/progress_bar.h"
#include "ui/task_context.h"
#include "win/dialogs/file_dialog.h"

namespace tessera::app {

// The window's objects the steps work on; used on the window's thread only.
struct FileStepTargets {
    TMyListBoxExStrings& entries;
    ui::ProgressBar& progress;
    win::TMySaveFileDialog& renameDialog;
};

class FileStepWindow final : public TransferObserver {
public:
    FileStepWindow(ui::TaskContext& task, const FileStepTargets& targets)
        : task_(task), targets_(targets) {}

    bool Cancelled() const { return task_.Cancelled(); }
    // The entry of a row as it is now (empty past the end); nothing once cancelled.
    std::optional<std::wstring> EntryAt(int row);
    // AskYesNoCancel; IDCANCEL once cancelled.
    int Ask(const std::wstring& text);
    // ShowInfo; nothing once cancelled.
    void Tell(const std::wstring& text);
    // The rename dialog for the file: the name chosen, or nothing (cancelled too).
    std::optional<std::wstring> ChooseNewName(const std::wstring& source);
    // Every entry of the file follows it (ignoring case), or goes with it.
    void ReplaceEntries(const std::wstring& from, const std::wstring& to);
    void RemoveEntries(const std::wstring& path);
    // The bar for one transfer: full when the file stays on its drive (such a move may
    // report no progress at all), empty otherwise.
    void ShowTransfer(bool sameDrive);
    void HideTransfer();

    void Transferred(int percent) override;
    bool TransferCancelled() const override { return Cancelled(); }

private:
    ui::TaskContext& task_;
    const FileStepTargets targets_;
};

// The bar shown for the life of one transfer, hidden again on every way out.
class ScopedTransfer {
public:
    ScopedTransfer(FileStepWindow& window, bool sameDrive) : window_(window) {
        window_.ShowTransfer(sameDrive);
    }
    ScopedTransfer(const ScopedTransfer&) = delete;
    ScopedTransfer& operator=(const ScopedTransfer&) = delete;
    ~ScopedTransfer() { window_.HideTransfer(); }

private:
    FileStepWindow& window_;
};

// Prepares the rename dialog for a file: its name, its folder, and the filter that lists
// its extension (the last filter when none does).
void PrepareRenameDialog(win::TMySaveFileDialog& dialog, const std::wstring& source);

}  // namespace tessera::app
