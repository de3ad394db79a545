#include "win/system/prompts.h"

#include <iterator>
#include <stdexcept>

#include "win/system/program_identity.h"

namespace tessera::win {
namespace {

HWND applicationWindow = nullptr;
// The thread that started the program (static initialisation runs on it): the window's
// thread until an application window names its own.
const DWORD startThread = GetCurrentThreadId();

// The box comes up in front: the active window (else the application window) is raised
// first, so that the box is not hidden behind another of the program's windows.
class MessageBoxPrompter : public Prompter {
public:
    int Show(const PromptRequest& request) override {
        HWND front = GetActiveWindow();
        if (!front) front = ApplicationWindow();
        if (front) SetWindowPos(front, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        return MessageBoxW(request.owner, request.text.c_str(), request.caption.c_str(),
                           request.style);
    }
};

// The dialog class of message boxes and the common dialogs.
bool IsDialogWindow(HWND window) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return std::wstring_view(name) == L"#32770";
}

BOOL CALLBACK DismissDialog(HWND window, LPARAM) {
    if (!IsWindowVisible(window) || !IsDialogWindow(window)) return TRUE;
    for (int id : {IDCANCEL, IDNO, IDOK}) {
        const HWND button = GetDlgItem(window, id);
        if (!button || !IsWindowEnabled(button)) continue;
        PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(button));
        break;
    }
    return TRUE;
}

// A box from another thread would have its own loop beside the window's, which neither a
// close nor DismissOpenPrompts can answer: such a request is a fault of the caller, refused
// before any prompter sees it, so that the worker's completion reports it.
int Ask(std::wstring_view text, UINT buttons, std::wstring_view caption, UINT extraStyle) {
    if (!OnWindowThread())
        throw std::logic_error("a message box was asked for off the window's thread");
    return CurrentPrompter().Show(MakePromptRequest(text, buttons, caption, extraStyle));
}

}  // namespace

void SetApplicationWindow(HWND window) {
    applicationWindow = window;
}
HWND ApplicationWindow() {
    return applicationWindow;
}

bool OnWindowThread() {
    const HWND window = ApplicationWindow();
    DWORD owner = window ? GetWindowThreadProcessId(window, nullptr) : 0;
    if (owner == 0) owner = startThread;
    return GetCurrentThreadId() == owner;
}

PromptRequest MakePromptRequest(std::wstring_view text, UINT buttons, std::wstring_view caption,
                                UINT extraStyle) {
    PromptRequest request;
    request.text = text;
    request.caption = caption.empty() ? ProgramTitle() : std::wstring(caption);
    request.style = buttons | MB_SETFOREGROUND | extraStyle;
    request.owner = ApplicationWindow();
    return request;
}

Prompter& CurrentPrompter() {
    static MessageBoxPrompter platform;
    return Seam<Prompter>::Current(platform);
}

void DismissOpenPrompts() {
    EnumThreadWindows(GetCurrentThreadId(), DismissDialog, 0);
}

void ShowInfo(std::wstring_view text) {
    Ask(text, MB_OK, {}, 0);
}

int AskYesNo(std::wstring_view text, std::wstring_view caption, UINT extraStyle) {
    return Ask(text, MB_YESNO, caption, extraStyle);
}

int AskYesNoCancel(std::wstring_view text, std::wstring_view caption, UINT extraStyle) {
    return Ask(text, MB_YESNOCANCEL, caption, extraStyle);
}

}  // namespace tessera::win
