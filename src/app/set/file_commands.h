#pragma once
// The file operations on list entries (rename, move, copy, the recycle bin) as long work:
// the files go one after the other on a thread of their own while the window keeps
// answering (file_steps.h). The operation holds the window's busy state until it ends; a
// cancel stops it between two files or inside a transfer, and a close stops it there too.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/set/file_step_window.h"
#include "app/set/file_steps.h"
#include "ui/long_work.h"
#include "ui/task_runner.h"

namespace tessera::app {

class FileCommands {
public:
    FileCommands(TMyListBoxExStrings& entries, ui::ProgressBar& progress,
                 win::TMySaveFileDialog& renameDialog);

    // A file of an operation: the entry of a row, read when its turn comes (a rename before
    // it may have changed it), or a path.
    struct File {
        int row = -1;
        std::wstring path;
    };
    // Runs the operation for the files in their order, holding the busy state; `folder` is
    // the target of a move or copy. `done` follows on the window's thread when the last
    // file is done or the operation stopped early (not after Stop). The list is not
    // redrawn meanwhile when `quietList` is set.
    void Start(ui::LongWork::Operation busy, FileOperation operation, std::vector<File> files,
               std::wstring folder, bool quietList, std::function<void()> done);
    bool Running() const { return runner_.Running(); }
    void Cancel() { runner_.Cancel(); }
    // Stops the operation where it is and waits for it; the list follows what was done.
    void Stop();

    // Runs on the operation's thread before each file (tests hold the operation here).
    std::function<void(int file, const ui::TaskContext& operation)> onFileStep;

private:
    void Ended();

    FileStepTargets targets_;
    std::optional<ui::LongWork::Operation> busy_;
    std::optional<TMyWStringsUpdate> quiet_;
    ui::TaskRunner runner_;
};

}  // namespace tessera::app
