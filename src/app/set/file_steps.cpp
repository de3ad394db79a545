#include "app/set/file_steps.h"

#include <objbase.h>
#include <shellapi.h>

#include <optional>

#include "app/set/file_paths.h"
#include "win/files/file_kind.h"
#include "win/files/my_file_strings.h"

namespace tessera::app {
namespace {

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

constexpr int kSourceSlot = 0;
constexpr int kTargetSlot = 1;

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
    // The flag of each file that has one; the failure text of the first one that stays.
    struct File {
        const std::wstring& path;
        bool readOnly;
        const std::wstring& failure;
    };
    std::optional<std::wstring> ClearBoth(const File& source, const File& target) {
        for (const File* file : {&source, &target}) {
            if (file->readOnly && !Clear(file->path, file == &source ? kSourceSlot : kTargetSlot))
                return file->failure;
        }
        return std::nullopt;
    }
    void Commit() { committed_ = true; }

private:
    std::wstring cleared_[2];
    bool committed_ = false;
};

// The shell's operations want an apartment; the worker joins one for the call, unless it
// is in one already.
class ShellApartment {
public:
    ShellApartment()
        : joined_(SUCCEEDED(
              CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {}
    ShellApartment(const ShellApartment&) = delete;
    ShellApartment& operator=(const ShellApartment&) = delete;
    ~ShellApartment() {
        if (joined_) CoUninitialize();
    }

private:
    bool joined_;
};

// SHFileOperationW with FO_DELETE to the recycle bin, without its own question; whether it
// reported success and nothing was aborted. It runs on a worker, where no box of the
// system may open: it shows none, and the step tells a failure itself.
bool SendToRecycleBin(const std::wstring& path) {
    const ShellApartment apartment;
    const std::wstring from = path + L'\0';  // the list ends with a second zero
    SHFILEOPSTRUCTW operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = from.c_str();
    operation.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
    return SHFileOperationW(&operation) == 0 && !operation.fAnyOperationsAborted;
}

}  // namespace

// What a step says about its target: the questions before replacing an existing file and
// the message when the missing folder cannot be made; each text follows the path.
struct FileSteps::TargetTexts {
    const wchar_t* readOnlyExists;
    const wchar_t* exists;
    const wchar_t* folderFailed;
};

namespace {

constexpr FileSteps::TargetTexts kRenameTexts{
    L"\rは既に存在し読み取り専用属性がついています\r上書きしますか",
    L"\rは既に存在します\r上書きしますか", L"\rフォルダの作成に失敗しました"};
constexpr FileSteps::TargetTexts kMoveTexts{
    L"\r移動先のフォルダには既に同名のファイルが存在し、更に読み取り専用属性がついています"
    L"\r上書きしますか",
    L"\r移動先のフォルダには既に同名のファイルが存在します\r上書きしますか",
    L"\rフォルダの作成に失敗しました\r移動はできません"};
constexpr FileSteps::TargetTexts kCopyTexts{
    L"\rコピー先のフォルダには既に同名のファイルが存在し、更に読み取り専用属性がついています"
    L"\r上書きしますか",
    L"\rコピー先のフォルダには既に同名のファイルが存在します\r上書きしますか",
    L"\rフォルダの作成に失敗しました\rファイルコピーはできません"};

}  // namespace

int FileSteps::Run(FileOperation operation, const std::wstring& source,
                   const std::wstring& folder) {
    switch (operation) {
        case FileOperation::Rename: return RenameEntryFile(source);
        case FileOperation::Move: return MoveEntryFile(source, folder);
        case FileOperation::Copy: return CopyEntryFile(source, folder);
        case FileOperation::Trash: return TrashEntryFile(source);
    }
    return IDCANCEL;
}

// The source's name in the chosen folder; nothing, after saying so, for its own folder.
std::optional<std::wstring> FileSteps::TargetInFolder(const std::wstring& source,
                                                      const std::wstring& folder) {
    const std::wstring target = WithSeparator(folder) + FileNameOf(source);
    if (!SameFileName(source, target)) return target;
    window_.Tell(folder + L"\r同じフォルダを指定することはできません");
    return std::nullopt;
}

// An existing target is replaced only on Yes; a missing target's folder is made (one
// level).
int FileSteps::AskAboutTarget(const std::wstring& target, const TargetTexts& texts) {
    if (win::IsFile(target) || win::IsFolder(target))
        return window_.Ask(target + (IsReadOnly(target) ? texts.readOnlyExists : texts.exists));
    const std::wstring folder = FolderOf(target);
    if (folder.empty() || win::IsFolder(folder) || CreateFolder(folder)) return IDYES;
    window_.Tell(folder + texts.folderFailed);
    return IDNO;
}

int FileSteps::RenameEntryFile(const std::wstring& source) {
    const bool sourceReadOnly = IsReadOnly(source);
    if (sourceReadOnly) {
        const int answer = window_.Ask(L"名前を変更しようとしているファイル\r" + source +
                                       L"\rには読み取り専用属性がついています。名前を変更しますか");
        if (answer != IDYES) return answer;
    }
    const std::optional<std::wstring> chosen = window_.ChooseNewName(source);
    if (!chosen) return IDNO;
    const std::wstring& target = *chosen;
    if (target == source) {
        window_.Tell(source + L"\rファイル名が同じです");
        return IDNO;
    }
    // A name that differs only in case is the same file: nothing to ask about it.
    if (!SameFileName(target, source)) {
        const int answer = AskRenameTarget(source, target);
        if (answer != IDYES) return answer;
    }
    return RenameFile(source, target, sourceReadOnly);
}

int FileSteps::AskRenameTarget(const std::wstring& source, const std::wstring& target) {
    const std::wstring from(win::FileExtensionOf(source));
    const std::wstring to(win::FileExtensionOf(target));
    if (!SameFileName(from, to)) {
        const int answer = window_.Ask(
            from + L" → " + to +
            L"\r\r拡張子を変更すると、ファイルが使えなくなる可能性があります。\r変更しますか?");
        if (answer != IDYES) return answer;
    }
    return AskAboutTarget(target, kRenameTexts);
}

int FileSteps::RenameFile(const std::wstring& source, const std::wstring& target,
                          bool sourceReadOnly) {
    const ReplaceTexts texts{
        .sourceFlag = L"変更前のファイル\r" + source +
                      L"\rの読み取り専用属性の解除ができませんでした\r名前の変更はできません",
        .targetFlag = L"変更後のファイル\r" + target +
                      L"\rの読み取り専用属性の解除ができませんでした\r名前の変更はできません",
        .failed = source + L"\rの名前を変更できませんでした\r\r",
        .reason = RenameFailure,
        .flagLost = target + L"\r名前の変更はできましたが読み取り専用属性をセットできませんでした"};
    // A name that differs only in case is the source itself, whose flag is cleared already.
    const bool targetReadOnly = IsReadOnly(target) && !SameFileName(source, target);
    return Replace(source, target, {sourceReadOnly, targetReadOnly}, texts, [&] {
        const bool moved = MoveFileExW(source.c_str(), target.c_str(),
                                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED);
        return moved ? DWORD{ERROR_SUCCESS} : GetLastError();
    });
}

// Clears the flags the new name needs and runs the system's call (which answers its error
// code); the entries then follow the file, which keeps a read-only flag it or the replaced
// file had. A failure is shown with its reason and leaves every flag as it was.
int FileSteps::Replace(const std::wstring& source, const std::wstring& target,
                       ReadOnlyPair readOnly, const ReplaceTexts& texts,
                       const std::function<DWORD()>& run) {
    ClearedReadOnly flags;
    if (const auto failure = flags.ClearBoth({source, readOnly.source, texts.sourceFlag},
                                             {target, readOnly.target, texts.targetFlag})) {
        window_.Tell(*failure);
        return IDYES;
    }
    const DWORD code = run();
    if (code == ERROR_REQUEST_ABORTED && window_.Cancelled()) return IDCANCEL;
    if (code != ERROR_SUCCESS) {
        window_.Tell(texts.failed + texts.reason(code));
        return IDYES;
    }
    flags.Commit();
    window_.ReplaceEntries(source, target);
    if ((readOnly.source || readOnly.target) && !SetReadOnly(target)) window_.Tell(texts.flagLost);
    return IDYES;
}

int FileSteps::MoveEntryFile(const std::wstring& source, const std::wstring& folder) {
    const auto found = TargetInFolder(source, folder);
    if (!found) return IDNO;
    const std::wstring& target = *found;
    if (IsReadOnly(source)) {
        const int answer = window_.Ask(
            source +
            L"\r移動しようとしているファイルには読み取り専用属性がついています。移動しますか");
        if (answer != IDYES) return answer;
    }
    const int answer = AskAboutTarget(target, kMoveTexts);
    if (answer != IDYES) return answer;
    return MoveFileTo(source, target);
}

int FileSteps::MoveFileTo(const std::wstring& source, const std::wstring& target) {
    const ReplaceTexts texts{
        .sourceFlag =
            source +
            L"\r移動元ファイルの読み取り専用属性の解除ができませんでした\r移動はできません",
        .targetFlag =
            target +
            L"\r移動先ファイルの読み取り専用属性の解除ができませんでした\r移動はできません",
        .failed = source + L"\r移動できませんでした\r\r",
        .reason = MoveFailure,
        .flagLost =
            target + L"\rファイルの移動はできましたが読み取り専用属性をセットできませんでした"};
    return Replace(source, target, {IsReadOnly(source), IsReadOnly(target)}, texts, [&] {
        const ScopedTransfer shown(window_, OnSameDrive(source, target));
        TransferObserver* observer = &window_;
        const bool moved =
            MoveFileWithProgressW(source.c_str(), target.c_str(), &FileCmdProgress, observer,
                                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED);
        return moved ? DWORD{ERROR_SUCCESS} : GetLastError();
    });
}

int FileSteps::CopyEntryFile(const std::wstring& source, const std::wstring& folder) {
    const auto found = TargetInFolder(source, folder);
    if (!found) return IDNO;
    const std::wstring& target = *found;
    const bool targetReadOnly = IsReadOnly(target);
    const int answer = AskAboutTarget(target, kCopyTexts);
    if (answer != IDYES) return answer;
    if (targetReadOnly && !ClearReadOnly(target)) {
        window_.Tell(
            target +
            L"\rコピー先ファイルの読み取り専用属性の解除ができませんでした\rコピーはできません");
        return IDYES;
    }
    const ScopedTransfer shown(window_, OnSameDrive(source, target));
    TransferObserver* observer = &window_;
    if (!CopyFileExW(source.c_str(), target.c_str(), &FileCmdProgress, observer, nullptr, 0)) {
        const DWORD code = GetLastError();
        if (code == ERROR_REQUEST_ABORTED && window_.Cancelled()) return IDCANCEL;
        window_.Tell(CopyFailure(source, target, code));
    }
    return IDYES;
}

// Only the entries of a file that is gone afterwards are removed: when the recycle bin
// refused the file, the file keeps its entries and the read-only flag it had.
int FileSteps::TrashEntryFile(const std::wstring& path) {
    if (!win::IsFile(path)) {
        window_.RemoveEntries(path);
        return IDYES;
    }
    ClearedReadOnly flags;
    if (IsReadOnly(path)) {
        const int answer = window_.Ask(
            path +
            L"\r削除しようとしているファイルには読み取り専用属性がついています\r削除しますか");
        if (answer != IDYES) return answer;
        if (!flags.Clear(path, kSourceSlot)) {
            window_.Tell(path + L"\r読み取り専用属性の解除ができませんでした\r削除はできません");
            return IDYES;
        }
    }
    if (!SendToRecycleBin(path) || win::IsFile(path)) {
        window_.Tell(path + L"\rはごみ箱へ送れませんでした");
        return IDYES;
    }
    flags.Commit();
    window_.RemoveEntries(path);
    return IDYES;
}

}  // namespace tessera::app
