#pragma once
// The per-file steps of the file operations on list entries: rename, move, copy and send
// to the recycle bin, run on the worker of the file commands. Each step asks and reports
// through the window (file_step_window.h), keeps the image list following the file, and
// answers IDYES, IDNO or IDCANCEL; IDCANCEL stops the command.
#include <windows.h>

#include <functional>
#include <string>

#include "app/set/file_step_window.h"

namespace tessera::app {

enum class FileOperation { Rename, Move, Copy, Trash };

class FileSteps {
public:
    explicit FileSteps(FileStepWindow& window) : window_(window) {}

    // folder: the chosen folder of a move or copy, with or without its trailing "\".
    int Run(FileOperation operation, const std::wstring& source, const std::wstring& folder);

    int RenameEntryFile(const std::wstring& source);
    int MoveEntryFile(const std::wstring& source, const std::wstring& folder);
    int CopyEntryFile(const std::wstring& source, const std::wstring& folder);
    int TrashEntryFile(const std::wstring& path);

    // What a step says about its target (file_steps.cpp).
    struct TargetTexts;

private:
    int AskRenameTarget(const std::wstring& source, const std::wstring& target);
    int AskAboutTarget(const std::wstring& target, const TargetTexts& texts);
    std::optional<std::wstring> TargetInFolder(const std::wstring& source,
                                               const std::wstring& folder);
    int RenameFile(const std::wstring& source, const std::wstring& target, bool sourceReadOnly);
    int MoveFileTo(const std::wstring& source, const std::wstring& target);
    struct ReadOnlyPair {
        bool source;
        bool target;
    };
    // The texts of one way of giving a file a new name.
    struct ReplaceTexts {
        std::wstring sourceFlag;  // the source's flag cannot be cleared
        std::wstring targetFlag;  // the target's flag cannot be cleared
        std::wstring failed;      // the system's call failed; its reason follows
        std::wstring (*reason)(DWORD code);
        std::wstring flagLost;  // the file got its name but not its flag
    };
    int Replace(const std::wstring& source, const std::wstring& target, ReadOnlyPair readOnly,
                const ReplaceTexts& texts, const std::function<DWORD()>& run);

    FileStepWindow& window_;
};

}  // namespace tessera::app
