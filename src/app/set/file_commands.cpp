#include "app/set/file_commands.h"

#include <utility>

namespace tessera::app {
namespace {

// The source of one file: a row's entry is asked for when its turn comes; nothing once
// the operation is cancelled, an empty path past the end of the list.
std::optional<std::wstring> SourceOf(const FileCommands::File& file, FileStepWindow& window) {
    if (file.row < 0) return file.path;
    return window.EntryAt(file.row);
}

}  // namespace

// The share of a transfer, as the steps report it, sets the bar.
FileCommands::FileCommands(TMyListBoxExStrings& entries, ui::ProgressBar& progress,
                           win::TMySaveFileDialog& renameDialog)
    : targets_{entries, progress, renameDialog} {
    runner_.onProgress = [&progress](std::int64_t percent) {
        progress.SetPosition(static_cast<int>(percent));
    };
}

void FileCommands::Start(ui::LongWork::Operation busy, FileOperation operation,
                         std::vector<File> files, std::wstring folder, bool quietList,
                         std::function<void()> done) {
    runner_.Start(
        [operation, files = std::move(files), folder = std::move(folder), targets = targets_,
         hook = onFileStep](ui::TaskContext& task) {
            FileStepWindow window(task, targets);
            FileSteps steps(window);
            for (std::size_t i = 0; i < files.size(); ++i) {
                if (hook) hook(static_cast<int>(i), task);
                if (task.Cancelled()) return;
                const std::optional<std::wstring> source = SourceOf(files[i], window);
                if (!source) return;
                if (source->empty()) continue;
                if (steps.Run(operation, *source, folder) == IDCANCEL) return;
            }
        },
        [this, done = std::move(done)](ui::TaskResult<void> result) {
            Ended();
            result.Get();
            if (done) done();
        });
    busy_.emplace(std::move(busy));
    if (quietList) quiet_.emplace(targets_.entries);
}

void FileCommands::Ended() {
    targets_.progress.SetVisible(false);
    quiet_.reset();
    busy_.reset();
}

void FileCommands::Stop() {
    if (!runner_.Running()) return;
    runner_.Stop();
    Ended();
}

}  // namespace tessera::app
