#include "app/set/file_commands.h"

#include <shellapi.h>

#include "app/set/file_paths.h"
#include "app/set/file_progress.h"
#include "win/dialogs/file_dialog_filter.h"
#include "win/files/my_file_strings.h"
#include "win/system/prompts.h"

namespace tessera::app {
namespace {

using win::AskYesNoCancel;
using win::ShowInfo;

constexpr wchar_t kInUse[] =
    L"ほかの人またはプログラムによって使用されています。\r"
    L"ファイルを使用している可能性があるプログラムをすべて閉じてから、やり直してください。";

std::wstring ErrorCodeText(DWORD code) {
    return L"エラーコード " + std::to_wstring(code);
}

std::wstring RenameFailure(DWORD code) {
    if (code == ERROR_ACCESS_DENIED) return kInUse;
    if (code == ERROR_WRITE_PROTECT) return L"メディアが書き込み禁止になっています。";
    return ErrorCodeText(code);
}

std::wstring MoveFailure(DWORD code) {
    if (code == ERROR_ACCESS_DENIED) return kInUse;
    if (code == ERROR_WRITE_PROTECT) return L"移動先のメディアは書き込み禁止になっています。";
    return ErrorCodeText(code);
}

std::wstring CopyFailure(const std::wstring& source, const std::wstring& target, DWORD code) {
    const std::wstring head = source + L"\rはコピーできませんでした\r";
    switch (code) {
        case ERROR_ACCESS_DENIED:
            return head + target +
                   L"\rがほかの人またはプログラムによって使用されています。\r"
                   L"ファイルを使用している可能性があるプログラムをすべて閉じてから、"
                   L"やり直してください。";
        case ERROR_WRITE_PROTECT:
            return head + L"移動先のメディア " + DrivePart(target) +
                   L" は書き込み禁止になっています。";
        case ERROR_REQUEST_ABORTED: return head + L"コピーは中止されました";
        default: return head + L"\r" + ErrorCodeText(code);
    }
}

std::wstring WithSeparator(const std::wstring& folder) {
    if (folder.empty() || folder.back() == L'\\' || folder.back() == L'/') return folder;
    return folder + L'\\';
}

// The read-only flags a step cleared so that it could replace or rename a file. Unless the
// step commits, they are set again on the way out, also when an error escapes: a failed
// step never leaves a file less protected than it found it.
class ClearedReadOnly {
public:
    ClearedReadOnly() = default;
    ClearedReadOnly(const ClearedReadOnly&) = delete;
    ClearedReadOnly& operator=(const ClearedReadOnly&) = delete;
    ~ClearedReadOnly() {
        if (committed_) return;
        for (const std::wstring& path : cleared_) {
            if (!path.empty()) SetReadOnly(path);
        }
    }
    bool Clear(const std::wstring& path, int slot) {
        if (!ClearReadOnly(path)) return false;
        cleared_[slot] = path;
        return true;
    }
    void Commit() { committed_ = true; }

private:
    std::wstring cleared_[2];
    bool committed_ = false;
};

constexpr int kSourceSlot = 0;

// SHFileOperationW with FO_DELETE to the recycle bin, without its own question; whether it
// reported success and nothing was aborted. Errors are shown by the system's own boxes.
bool SendToRecycleBin(HWND owner, const std::wstring& path) {
    const std::wstring from = path + L'\0';  // the list ends with a second zero
    SHFILEOPSTRUCTW operation{};
    operation.hwnd = owner;
    operation.wFunc = FO_DELETE;
    operation.pFrom = from.c_str();
    operation.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION;
    return SHFileOperationW(&operation) == 0 && !operation.fAnyOperationsAborted;
}
constexpr int kTargetSlot = 1;

}  // namespace

void PrepareRenameDialog(win::TMySaveFileDialog& dialog, const std::wstring& source) {
    dialog.SetFileName(source);
    dialog.InitialDir = FolderOf(source);
    dialog.FilterIndex =
        win::FilterIndexOfExtension(dialog.Filter, std::wstring(win::FileExtensionOf(source)));
}

FileCommands::FileCommands(TMyListBoxExStrings& entries, ui::ProgressBar& progress,
                           win::TMySaveFileDialog& renameDialog)
    : entries_(entries), progress_(progress), renameDialog_(renameDialog) {}

// Scanning from the last entry to the first, inside one update of the list.
void FileCommands::ReplaceEntries(const std::wstring& from, const std::wstring& to) {
    const TMyWStringsUpdate update(entries_);
    for (int i = entries_.Count() - 1; i >= 0; --i) {
        if (SameFileName(entries_.At(i), from)) entries_.Put(i, to);
    }
}

void FileCommands::RemoveEntries(const std::wstring& path) {
    const TMyWStringsUpdate update(entries_);
    for (int i = entries_.Count() - 1; i >= 0; --i) {
        if (SameFileName(entries_.At(i), path)) entries_.Delete(i);
    }
}

int FileCommands::RenameEntryFile(const std::wstring& source) {
    const bool sourceReadOnly = IsReadOnly(source);
    if (sourceReadOnly) {
        const int answer =
            AskYesNoCancel(L"名前を変更しようとしているファイル\r" + source +
                           L"\rには読み取り専用属性がついています。名前を変更しますか");
        if (answer != IDYES) return answer;
    }
    PrepareRenameDialog(renameDialog_, source);
    if (!renameDialog_.Execute()) return IDNO;
    const std::wstring target = renameDialog_.FileName();
    if (target == source) {
        ShowInfo(source + L"\rファイル名が同じです");
        return IDNO;
    }
    // A name that differs only in case is the same file: nothing to ask about it.
    if (!SameFileName(target, source)) {
        const int answer = AskRenameTarget(source, target);
        if (answer != IDYES) return answer;
    }
    return RenameFile(source, target, sourceReadOnly);
}

int FileCommands::AskRenameTarget(const std::wstring& source, const std::wstring& target) {
    const std::wstring from(win::FileExtensionOf(source));
    const std::wstring to(win::FileExtensionOf(target));
    if (!SameFileName(from, to)) {
        const int answer = AskYesNoCancel(
            from + L" → " + to +
            L"\r\r拡張子を変更すると、ファイルが使えなくなる可能性があります。\r変更しますか?");
        if (answer != IDYES) return answer;
    }
    if (IsExistingFile(target) || IsExistingFolder(target)) {
        if (IsReadOnly(target))
            return AskYesNoCancel(target +
                                  L"\rは既に存在し読み取り専用属性がついています\r上書きしますか");
        return AskYesNoCancel(target + L"\rは既に存在します\r上書きしますか");
    }
    const std::wstring folder = FolderOf(target);
    if (!folder.empty() && !IsExistingFolder(folder) && !CreateFolder(folder)) {
        ShowInfo(folder + L"\rフォルダの作成に失敗しました");
        return IDNO;
    }
    return IDYES;
}

int FileCommands::RenameFile(const std::wstring& source, const std::wstring& target,
                             bool sourceReadOnly) {
    ClearedReadOnly flags;
    if (sourceReadOnly && !flags.Clear(source, kSourceSlot)) {
        ShowInfo(L"変更前のファイル\r" + source +
                 L"\rの読み取り専用属性の解除ができませんでした\r名前の変更はできません");
        return IDYES;
    }
    const bool targetReadOnly = IsReadOnly(target);
    if (targetReadOnly && !flags.Clear(target, kTargetSlot)) {
        ShowInfo(L"変更後のファイル\r" + target +
                 L"\rの読み取り専用属性の解除ができませんでした\r名前の変更はできません");
        return IDYES;
    }
    if (!MoveFileExW(source.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED)) {
        const DWORD code = GetLastError();
        ShowInfo(source + L"\rの名前を変更できませんでした\r\r" + RenameFailure(code));
        return IDYES;
    }
    flags.Commit();
    ReplaceEntries(source, target);
    if ((sourceReadOnly || targetReadOnly) && !SetReadOnly(target))
        ShowInfo(target + L"\r名前の変更はできましたが読み取り専用属性をセットできませんでした");
    return IDYES;
}

int FileCommands::MoveEntryFile(const std::wstring& source, const std::wstring& folder) {
    const std::wstring base = WithSeparator(folder);
    const std::wstring target = base + FileNameOf(source);
    if (SameFileName(source, target)) {
        ShowInfo(folder + L"\r同じフォルダを指定することはできません");
        return IDNO;
    }
    if (IsReadOnly(source)) {
        const int answer = AskYesNoCancel(
            source +
            L"\r移動しようとしているファイルには読み取り専用属性がついています。移動しますか");
        if (answer != IDYES) return answer;
    }
    const int answer = AskMoveTarget(target, base);
    if (answer != IDYES) return answer;
    return MoveFileTo(source, target);
}

int FileCommands::AskMoveTarget(const std::wstring& target, const std::wstring& folder) {
    if (IsExistingFile(target) || IsExistingFolder(target)) {
        if (IsReadOnly(target))
            return AskYesNoCancel(target +
                                  L"\r移動先のフォルダには既に同名のファイルが存在し、"
                                  L"更に読み取り専用属性がついています\r上書きしますか");
        return AskYesNoCancel(
            target + L"\r移動先のフォルダには既に同名のファイルが存在します\r上書きしますか");
    }
    if (!IsExistingFolder(folder) && !CreateFolder(folder)) {
        ShowInfo(folder + L"\rフォルダの作成に失敗しました\r移動はできません");
        return IDNO;
    }
    return IDYES;
}

int FileCommands::MoveFileTo(const std::wstring& source, const std::wstring& target) {
    ClearedReadOnly flags;
    const bool sourceReadOnly = IsReadOnly(source);
    if (sourceReadOnly && !flags.Clear(source, kSourceSlot)) {
        ShowInfo(source +
                 L"\r移動元ファイルの読み取り専用属性の解除ができませんでした\r移動はできません");
        return IDYES;
    }
    const bool targetReadOnly = IsReadOnly(target);
    if (targetReadOnly && !flags.Clear(target, kTargetSlot)) {
        ShowInfo(target +
                 L"\r移動先ファイルの読み取り専用属性の解除ができませんでした\r移動はできません");
        return IDYES;
    }
    const ScopedFileProgress shown(progress_, OnSameDrive(source, target));
    if (!MoveFileWithProgressW(source.c_str(), target.c_str(), &FileCmdProgress, &progress_,
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED)) {
        const DWORD code = GetLastError();
        ShowInfo(source + L"\r移動できませんでした\r\r" + MoveFailure(code));
        return IDYES;
    }
    flags.Commit();
    ReplaceEntries(source, target);
    if ((sourceReadOnly || targetReadOnly) && !SetReadOnly(target))
        ShowInfo(target +
                 L"\rファイルの移動はできましたが読み取り専用属性をセットできませんでした");
    return IDYES;
}

int FileCommands::CopyEntryFile(const std::wstring& source, const std::wstring& folder) {
    const std::wstring base = WithSeparator(folder);
    const std::wstring target = base + FileNameOf(source);
    if (SameFileName(source, target)) {
        ShowInfo(folder + L"\r同じフォルダを指定することはできません");
        return IDNO;
    }
    const bool targetReadOnly = IsReadOnly(target);
    if (IsExistingFile(target) || IsExistingFolder(target)) {
        const int answer =
            targetReadOnly
                ? AskYesNoCancel(target +
                                 L"\rコピー先のフォルダには既に同名のファイルが存在し、"
                                 L"更に読み取り専用属性がついています\r上書きしますか")
                : AskYesNoCancel(target +
                                 L"\rコピー先のフォルダには既に同名のファイルが存在します"
                                 L"\r上書きしますか");
        if (answer != IDYES) return answer;
    } else if (!IsExistingFolder(base) && !CreateFolder(base)) {
        ShowInfo(base + L"\rフォルダの作成に失敗しました\rファイルコピーはできません");
        return IDNO;
    }
    if (targetReadOnly && !ClearReadOnly(target)) {
        ShowInfo(
            target +
            L"\rコピー先ファイルの読み取り専用属性の解除ができませんでした\rコピーはできません");
        return IDYES;
    }
    const ScopedFileProgress shown(progress_, OnSameDrive(source, target));
    if (!CopyFileExW(source.c_str(), target.c_str(), &FileCmdProgress, &progress_, nullptr, 0))
        ShowInfo(CopyFailure(source, target, GetLastError()));
    return IDYES;
}

// Only the entries of a file that is gone afterwards are removed: when the recycle bin
// refused the file or the user stopped the operation, the file keeps its entries and the
// read-only flag it had.
int FileCommands::TrashEntryFile(const std::wstring& path) {
    if (!IsExistingFile(path)) {
        RemoveEntries(path);
        return IDYES;
    }
    ClearedReadOnly flags;
    if (IsReadOnly(path)) {
        const int answer = AskYesNoCancel(
            path +
            L"\r削除しようとしているファイルには読み取り専用属性がついています\r削除しますか");
        if (answer != IDYES) return answer;
        if (!flags.Clear(path, kSourceSlot)) {
            ShowInfo(path + L"\r読み取り専用属性の解除ができませんでした\r削除はできません");
            return IDYES;
        }
    }
    if (!SendToRecycleBin(owner_, path) || IsExistingFile(path)) return IDYES;
    flags.Commit();
    RemoveEntries(path);
    return IDYES;
}

}  // namespace tessera::app
