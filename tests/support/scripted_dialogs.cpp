/*
 * Plays the dialog runner for tests. Each Run method first appends what its dialog was given to
 * the Shown list, then takes the next scripted answer from the front of the queue. Only then does
 * it write that answer into the caller's record. An exhausted script yields a default answer whose
 * confirm is false, so the dialog counts as cancelled but is still recorded.
 */
#include "support/scripted_dialogs.h"

#include <algorithm>

namespace tessera::testing {
namespace {

// The filter as the record holds it: pairs separated by zeros, ended by two zeros.
std::wstring FilterText(const wchar_t* filter) {
    std::wstring text;
    if (!filter) return text;
    // The loop steps past each string and its zero. It stops at the empty string, so
    // "Images\0*.png\0\0" becomes "Images|*.png".
    for (const wchar_t* p = filter; *p; p += wcslen(p) + 1) {
        if (!text.empty()) text += L'|';
        text += p;
    }
    return text;
}

}  // namespace

DialogAnswer ScriptedDialogs::Next() {
    if (answers_.empty()) return {};
    DialogAnswer answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

bool ScriptedDialogs::RunFile(DialogKind kind, OPENFILENAMEW& record) {
    ShownDialog shown;
    shown.kind = kind;
    shown.owner = record.hwndOwner;
    shown.title = record.lpstrTitle ? record.lpstrTitle : L"";
    shown.initialDir = record.lpstrInitialDir ? record.lpstrInitialDir : L"";
    shown.filter = FilterText(record.lpstrFilter);
    shown.fileName = record.lpstrFile ? record.lpstrFile : L"";
    shown.bufferSize = record.nMaxFile;
    shown.flags = record.Flags;
    shown.filterIndex = record.nFilterIndex;
    // Recorded before the answer is taken, so cancelled dialogs appear in Shown too.
    shown_.push_back(shown);

    const DialogAnswer answer = Next();
    if (!answer.confirm) return false;
    // The platform refuses an answer that does not fit, as GetOpenFileNameW does.
    if (answer.fileBuffer.size() + 2 > record.nMaxFile) return false;
    // Zeroing the whole buffer first leaves the copied answer followed by zeros. Multi-select
    // answers, whose names are separated by zeros, end in the double zero this way.
    std::fill(record.lpstrFile, record.lpstrFile + record.nMaxFile, L'\0');
    std::copy(answer.fileBuffer.begin(), answer.fileBuffer.end(), record.lpstrFile);
    if (answer.filterIndex) record.nFilterIndex = answer.filterIndex;
    // The answer's flags are added to the caller's flags; none are cleared.
    record.Flags |= answer.setFlags;
    return true;
}

bool ScriptedDialogs::RunOpen(OPENFILENAMEW& record) {
    return RunFile(DialogKind::Open, record);
}
bool ScriptedDialogs::RunSave(OPENFILENAMEW& record) {
    return RunFile(DialogKind::Save, record);
}

std::optional<std::wstring> ScriptedDialogs::RunFolder(BROWSEINFOW& record) {
    ShownDialog shown;
    shown.kind = DialogKind::Folder;
    shown.owner = record.hwndOwner;
    // A null title is recorded as an empty one, as in RunFile.
    shown.title = record.lpszTitle ? record.lpszTitle : L"";
    // The starting folder travels to the browser's callback in lParam.
    if (record.lpfn && record.lParam)
        shown.initialDir = reinterpret_cast<const wchar_t*>(record.lParam);
    shown.flags = record.ulFlags;
    shown_.push_back(shown);
    const DialogAnswer answer = Next();
    if (!answer.confirm) return std::nullopt;
    return answer.folder;
}

bool ScriptedDialogs::RunColor(CHOOSECOLORW& record) {
    ShownDialog shown;
    shown.kind = DialogKind::Color;
    shown.owner = record.hwndOwner;
    shown.flags = record.Flags;
    // The colour the dialog opens with; the answer's colour replaces it only on confirm.
    shown.color = record.rgbResult;
    shown_.push_back(shown);
    const DialogAnswer answer = Next();
    if (!answer.confirm) return false;
    record.rgbResult = answer.color;
    return true;
}

}  // namespace tessera::testing
