/*
 * Gives tests a private temporary folder, whole-file reads and writes, the test program's own
 * path, message pumping with a one-minute limit, window queries, a bare popup frame and a
 * shell-style file drop. TempFolder creates its folder in the constructor and removes the whole
 * tree in the destructor, so files a test leaves behind go with it. PumpUntil builds on
 * PumpMessages, handling the queue between checks of its condition. DropFiles packs the names
 * behind a DROPFILES header in one global block and posts it to the window.
 */
#include "support/windows_helpers.h"

#include <gtest/gtest.h>

#include <shlobj.h>

#include <algorithm>
#include <cstdio>

#include "core/file_names.h"

namespace tessera::testing {

// The name joins the process id with a count kept per process, so test processes running side by
// side and successive folders in one process get different folders; e.g. process 412's second
// folder ends in tessera_app_412_2.
TempFolder::TempFolder() {
    static int counter = 0;
    wchar_t base[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, base);
    path_ = std::wstring(base) + L"tessera_app_" + std::to_wstring(GetCurrentProcessId()) + L"_" +
            std::to_wstring(++counter);
    CreateDirectoryW(path_.c_str(), nullptr);
}

namespace {

// Folders inside go too: the program keeps its sets in a folder beside its settings.
void RemoveTree(const std::wstring& folder) {
    // Depth first: each subfolder is emptied by the recursive call before RemoveDirectoryW runs on
    // it, since that call only removes an empty folder.
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            // The listing includes entries for the folder itself and its parent; recursing into
            // them would never end.
            if (name == L"." || name == L"..") continue;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(folder + L"\\" + name);
            } else {
                DeleteFileW((folder + L"\\" + name).c_str());
            }
        } while (FindNextFileW(find, &found));
        FindClose(find);
    }
    RemoveDirectoryW(folder.c_str());
}

}  // namespace

TempFolder::~TempFolder() {
    RemoveTree(path_);
}

std::string ReadFileBytes(const std::wstring& path) {
    std::string bytes;
    FILE* file = _wfopen(path.c_str(), L"rb");
    if (!file) return bytes;
    char buffer[4096];
    // Reads in 4096-byte chunks until fread returns 0, so a file of any size comes back whole; a
    // file that can't be opened gives an empty string, the same as an empty file.
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, n);
    fclose(file);
    return bytes;
}

void WriteFileBytes(const std::wstring& path, const std::string& bytes) {
    FILE* file = _wfopen(path.c_str(), L"wb");
    // ASSERT_NE in a void function returns from this function on failure; the failure is still
    // recorded for the calling test.
    ASSERT_NE(file, nullptr);
    fwrite(bytes.data(), 1, bytes.size(), file);
    fclose(file);
}

std::wstring ThisProgram() {
    wchar_t path[MAX_PATH * 4];
    // GetModuleFileNameW returns the count of characters written, so the string is built from
    // exactly that many.
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH * 4);
    return std::wstring(path, length);
}

std::wstring BesideTheProgram(const std::wstring& name) {
    return FolderWithSeparator(ThisProgram()) + name;
}

void PumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

bool PumpUntil(const std::function<bool()>& done) {
    // The deadline is a minute after the call; the condition is checked after each pump, so a
    // condition already true returns at once.
    const ULONGLONG giveUp = GetTickCount64() + 60'000;
    for (;;) {
        PumpMessages();
        if (done()) return true;
        if (GetTickCount64() > giveUp) return false;
        // Waits up to 10 ms or until input arrives for this thread, instead of spinning.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

std::wstring WindowClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

std::wstring WindowTextOf(HWND window) {
    // The buffer is one longer than the text for the terminator GetWindowTextW writes; the string
    // is then cut to the count actually copied.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

Rect WindowRect(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return {r.left, r.top, r.right, r.bottom};
}

win::UniqueWindow CreateTestFrame(const Rect& bounds) {
    // A STATIC popup needs no window class of its own; WS_CLIPCHILDREN keeps it from painting over
    // the controls placed on it.
    return win::UniqueWindow(CreateWindowExW(
        0, L"STATIC", L"", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, bounds.left, bounds.top,
        bounds.Width(), bounds.Height(), nullptr, nullptr, GetModuleHandleW(nullptr), nullptr));
}

void DropFiles(HWND window, const std::vector<std::wstring>& names) {
    std::wstring list;
    // Each name ends with a null and the list with a second one; e.g. names a and b become a,
    // null, b, null, null.
    for (const std::wstring& name : names) list += name + L'\0';
    list += L'\0';
    const std::size_t bytes = sizeof(DROPFILES) + list.size() * sizeof(wchar_t);
    // GHND zeroes the block, so the header fields not set below stay zero.
    HGLOBAL memory = GlobalAlloc(GHND, bytes);
    ASSERT_NE(memory, nullptr);
    auto* header = static_cast<DROPFILES*>(GlobalLock(memory));
    // pFiles is the offset of the names from the start of the block; they follow the header
    // directly.
    header->pFiles = sizeof(DROPFILES);
    header->fWide = TRUE;
    std::copy(list.begin(), list.end(),
              reinterpret_cast<wchar_t*>(reinterpret_cast<BYTE*>(header) + sizeof(DROPFILES)));
    GlobalUnlock(memory);
    // The receiver finishes the drop, which frees the block.
    ASSERT_TRUE(PostMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0));
}

}  // namespace tessera::testing
