#pragma once
// The program's message boxes, behind a seam: the default shows MessageBoxW owned by the
// application window; tests install a scripted prompter that records what was shown. Boxes
// open on the window's thread only: a worker asks that thread (ui/task_context.h).
#include <windows.h>

#include <string>
#include <string_view>

#include "win/system/seam.h"

namespace tessera::win {

// The window that owns message boxes (the main window sets itself here).
void SetApplicationWindow(HWND window);
HWND ApplicationWindow();
// Whether this is the window's thread: the one that owns the application window, else the
// one that started the program. Boxes open only there (std::logic_error elsewhere).
bool OnWindowThread();

// One message box as it is shown.
struct PromptRequest {
    std::wstring text;
    std::wstring caption;
    UINT style = 0;
    HWND owner = nullptr;
    friend bool operator==(const PromptRequest&, const PromptRequest&) = default;
};

// The box for the buttons (MB_OK, MB_YESNO, MB_YESNOCANCEL): owner ApplicationWindow(),
// caption ProgramTitle() unless one is given, style buttons | MB_SETFOREGROUND | extra.
PromptRequest MakePromptRequest(std::wstring_view text, UINT buttons, std::wstring_view caption,
                                UINT extraStyle);

class Prompter {
public:
    virtual ~Prompter() = default;
    virtual int Show(const PromptRequest& request) = 0;  // the button id chosen
};

// Shows the boxes (an empty caption means ProgramTitle()).
void ShowInfo(std::wstring_view text);
int AskYesNo(std::wstring_view text, std::wstring_view caption = {}, UINT extraStyle = 0);
int AskYesNoCancel(std::wstring_view text, std::wstring_view caption = {}, UINT extraStyle = 0);

// The prompter the boxes go through now.
Prompter& CurrentPrompter();

// Answers every message box and common dialog this thread shows with its safe choice
// (Cancel, else No, else OK), so that a close waiting for them need not wait for the user.
void DismissOpenPrompts();

// Installs an implementation for its lifetime and restores the previous one.
using ScopedPrompter = Seam<Prompter>::Scope;

}  // namespace tessera::win
