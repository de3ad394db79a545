#pragma once
// A dialog runner for tests: records what each dialog was asked to show and answers the
// dialogs from a script in order; a dialog without an answer is cancelled.
#include <windows.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "win/dialogs/dialog_seam.h"

namespace tessera::testing {

enum class DialogKind { Open, Save, Folder, Color };

// What a dialog was asked to show.
struct ShownDialog {
    DialogKind kind = DialogKind::Open;
    HWND owner = nullptr;
    std::wstring title;
    std::wstring initialDir;  // empty: the platform chooses
    std::wstring filter;      // the zero-separated pairs, each zero shown as '|'
    std::wstring fileName;    // the buffer's starting text
    DWORD bufferSize = 0;
    DWORD flags = 0;
    DWORD filterIndex = 0;
    COLORREF color = 0;
};

// The user's answer to one dialog. fileBuffer may hold zero characters (multi-select).
struct DialogAnswer {
    bool confirm = false;
    std::wstring fileBuffer;
    DWORD filterIndex = 0;  // 0 keeps the index the dialog was given
    DWORD setFlags = 0;     // flags the platform reports back (OFN_READONLY, ...)
    std::wstring folder;
    COLORREF color = 0;
};

class ScriptedDialogs : public win::DialogRunner {
public:
    void Answer(DialogAnswer answer) { answers_.push_back(std::move(answer)); }
    const std::vector<ShownDialog>& Shown() const { return shown_; }

    bool RunOpen(OPENFILENAMEW& record) override;
    bool RunSave(OPENFILENAMEW& record) override;
    std::optional<std::wstring> RunFolder(BROWSEINFOW& record) override;
    bool RunColor(CHOOSECOLORW& record) override;

private:
    bool RunFile(DialogKind kind, OPENFILENAMEW& record);
    DialogAnswer Next();

    std::deque<DialogAnswer> answers_;
    std::vector<ShownDialog> shown_;
};

}  // namespace tessera::testing
