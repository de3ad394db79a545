/*
 * Builds OPENFILENAMEW records for the open and save dialogs, runs them through the current dialog
 * runner and reads the chosen names back into the file list and file name. MakeRecord points the
 * record into buffers the caller owns, so those buffers must live until the dialog returns. The
 * hook puts the record's custom data, the dialog object, into the window, so that show and close
 * callbacks reach it. A multi-select answer is split into a folder and names, which are joined
 * into full paths.
 */
#include "win/dialogs/file_dialog.h"

#include <algorithm>

#include "core/file_names.h"
#include "win/dialogs/dialog_seam.h"
#include "win/files/file_kind.h"
#include "win/system/prompts.h"

namespace tessera::win {
namespace {

// The open buffer leaves room for a multi-select answer of many names; a save returns one name
// only.
constexpr DWORD kOpenBufferSize = 32768;
constexpr DWORD kSaveBufferSize = 1024;

// Used to compare names without regard to case.
std::wstring Upper(std::wstring text) {
    if (!text.empty()) CharUpperBuffW(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

// Hands the dialog's messages to the dialog object: show and close notifications.
UINT_PTR CALLBACK DialogHook(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
    // WM_INITDIALOG carries the record in lParam. Its custom data, the dialog object, is stored in
    // the window's user data for later messages.
    if (message == WM_INITDIALOG) {
        const auto* record = reinterpret_cast<const OPENFILENAMEW*>(lParam);
        SetWindowLongPtrW(dialog, GWLP_USERDATA, static_cast<LONG_PTR>(record->lCustData));
        auto* self = reinterpret_cast<TMyOpenFileDialog*>(record->lCustData);
        if (self && self->OnShow) self->OnShow();
        return 0;
    }
    // Messages that arrive before WM_INITDIALOG find no user data yet, so `self` is null and
    // nothing is called.
    auto* self = reinterpret_cast<TMyOpenFileDialog*>(GetWindowLongPtrW(dialog, GWLP_USERDATA));
    if (message == WM_DESTROY && self && self->OnClose) self->OnClose();
    return 0;
}

std::wstring WithTrailingBackslash(std::wstring path) {
    // Either separator counts, so `C:/pics/` gets no second one; an empty path stays empty.
    if (!path.empty() && path.back() != L'\\' && path.back() != L'/') path += L'\\';
    return path;
}

std::wstring JoinFolderAndName(const std::wstring& folder, const std::wstring& name) {
    return WithTrailingBackslash(folder) + name;
}

}  // namespace

// Splits the zero-separated answer: one entry is a full path, while several are a folder followed
// by names. Example: `C:\pics` 0 `a.jpg` 0 `b.jpg` 0 0 gives `C:\pics\a.jpg` and `C:\pics\b.jpg`.
std::vector<std::wstring> ParseMultiSelectBuffer(const wchar_t* buffer, std::size_t size) {
    std::vector<std::wstring> entries;
    std::size_t at = 0;
    // Stops at an empty entry (the double zero) or at the buffer's end; an entry with no
    // terminator runs to `size`, which also ends the loop.
    while (at < size && buffer[at] != L'\0') {
        const wchar_t* end = std::find(buffer + at, buffer + size, L'\0');
        entries.emplace_back(buffer + at, end);
        at = static_cast<std::size_t>(end - buffer) + 1;
    }
    // No entries, or a single full path, are returned as they are.
    if (entries.size() <= 1) return entries;
    std::vector<std::wstring> paths;
    for (std::size_t i = 1; i < entries.size(); ++i) {
        paths.push_back(JoinFolderAndName(entries.front(), entries[i]));
    }
    return paths;
}

TMyOpenFileDialog::TMyOpenFileDialog() = default;
TMyOpenFileDialog::~TMyOpenFileDialog() = default;

// A name equal to a listed one (after upper-casing both) moves that line to the top.
void TMyOpenFileDialog::SetFileName(const std::wstring& name) {
    fileName_ = name;
    const std::wstring key = Upper(name);
    for (int i = 0; i < files_.Count(); ++i) {
        if (Upper(files_.Get(i)) == key) {
            files_.Move(i, 0);
            return;
        }
    }
    // A name not yet listed is inserted at the top, so either way the list starts with the current
    // name.
    files_.Insert(0, name);
}

OPENFILENAMEW TMyOpenFileDialog::MakeRecord(std::wstring& filterBuffer,
                                            std::vector<wchar_t>& nameBuffer,
                                            std::wstring& initialDir) const {
    filterBuffer = Filter;
    // A filter such as `Images|*.bmp` becomes the zero-separated pairs the dialog reads.
    std::replace(filterBuffer.begin(), filterBuffer.end(), L'|', L'\0');
    filterBuffer.push_back(L'\0');  // with the string's own terminator: two zeros

    OPENFILENAMEW record{};
    record.lStructSize = sizeof record;
    record.hwndOwner = Owner ? Owner : ApplicationWindow();
    record.hInstance = GetModuleHandleW(nullptr);
    record.lpstrTitle = Title.empty() ? nullptr : Title.c_str();
    record.lpstrFilter = Filter.empty() ? nullptr : filterBuffer.c_str();
    // A negative index is clamped to zero.
    record.nFilterIndex = static_cast<DWORD>(std::max(FilterIndex, 0));
    record.lpstrDefExt = DefaultExt.empty() ? nullptr : DefaultExt.c_str();
    record.lpstrInitialDir = initialDir.empty() ? nullptr : initialDir.c_str();
    record.lpstrFile = nameBuffer.data();
    record.nMaxFile = static_cast<DWORD>(nameBuffer.size());
    // ofExtensionDifferent is set from a save's answer, so it is removed before the flags are
    // sent. The hook needs OFN_ENABLEHOOK in Explorer style.
    record.Flags = (Options & ~ofExtensionDifferent) | OFN_EXPLORER | OFN_ENABLEHOOK;
    record.FlagsEx = OptionsEx;
    record.lpfnHook = &DialogHook;
    // The hook finds this object again through this value.
    record.lCustData = reinterpret_cast<LPARAM>(this);
    return record;
}

void TMyOpenFileDialog::SetFilesFromSingle(const std::wstring& name) {
    files_.Clear();
    files_.Add(name);
    fileName_ = name;
}

void TMyOpenFileDialog::SetFilesFromBuffer(const std::vector<wchar_t>& buffer, bool multiSelect) {
    files_.Clear();
    if (multiSelect) {
        for (const std::wstring& path : ParseMultiSelectBuffer(buffer.data(), buffer.size())) {
            files_.Add(path);
        }
    } else if (buffer[0] != L'\0') {
        files_.Add(buffer.data());
    }
    // The file name follows the first entry, or becomes empty when there is none.
    fileName_ = files_.Count() > 0 ? files_.Get(0) : std::wstring();
}

bool TMyOpenFileDialog::Execute() {
    // An initial folder that does not exist is dropped, so the dialog chooses its own.
    std::wstring initialDir =
        IsFolder(InitialDir) ? WithTrailingBackslash(InitialDir) : std::wstring();
    std::vector<wchar_t> nameBuffer(kOpenBufferSize, L'\0');
    // Only an existing file is offered as the starting name. It is cut to fit while keeping a
    // final zero.
    if (IsFile(fileName_)) {
        std::copy_n(fileName_.begin(), std::min<std::size_t>(fileName_.size(), kOpenBufferSize - 1),
                    nameBuffer.begin());
    }
    std::wstring filterBuffer;
    OPENFILENAMEW record = MakeRecord(filterBuffer, nameBuffer, initialDir);
    if (!CurrentDialogRunner().RunOpen(record)) return false;

    FilterIndex = static_cast<int>(record.nFilterIndex);
    // The read-only box's state comes back in the record's flags and is copied into Options.
    Options = (record.Flags & OFN_READONLY) ? (Options | ofReadOnly) : (Options & ~ofReadOnly);
    SetFilesFromBuffer(nameBuffer, (Options & ofAllowMultiSelect) != 0);
    return true;
}

bool TMySaveFileDialog::Execute() {
    std::wstring initialDir = IsFolder(InitialDir) ? InitialDir : std::wstring();
    std::vector<wchar_t> nameBuffer(kSaveBufferSize, L'\0');
    // Only the name part is offered; the folder comes from InitialDir.
    const std::wstring name = ExtractFileName(fileName_);
    std::copy_n(name.begin(), std::min<std::size_t>(name.size(), kSaveBufferSize - 1),
                nameBuffer.begin());
    std::wstring filterBuffer;
    OPENFILENAMEW record = MakeRecord(filterBuffer, nameBuffer, initialDir);
    if (!CurrentDialogRunner().RunSave(record)) return false;

    FilterIndex = static_cast<int>(record.nFilterIndex);
    std::wstring chosen = nameBuffer.data();
    // When the typed extension differs from the default, the flag is recorded and the default is
    // appended unless the name already ends with it. Example: DefaultExt `bmp` and a typed `a.png`
    // give `a.png.bmp`. An empty DefaultExt appends nothing.
    if (record.Flags & OFN_EXTENSIONDIFFERENT) {
        Options |= ofExtensionDifferent;
        const std::wstring suffix = L"." + DefaultExt;
        const bool hasSuffix =
            chosen.size() >= suffix.size() &&
            chosen.compare(chosen.size() - suffix.size(), suffix.size(), suffix) == 0;
        if (!DefaultExt.empty() && !hasSuffix) chosen += suffix;
    }
    // A save yields one file, so the list holds just that file.
    SetFilesFromSingle(chosen);
    return true;
}

}  // namespace tessera::win
