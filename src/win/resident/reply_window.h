#pragma once
// The window a command line gives the resident to answer to: message-only, on the asking
// thread, holding the one answer that came.
#include <windows.h>

#include <optional>

#include "win/resident/resident_request.h"
#include "win/system/handles.h"

namespace tessera::win {

// Whether the window is a reply window (the resident sends answers to nothing else).
bool IsReplyWindow(HWND window);

class ReplyWindow {
public:
    ReplyWindow();  // throws std::runtime_error without a window
    ReplyWindow(const ReplyWindow&) = delete;
    ReplyWindow& operator=(const ReplyWindow&) = delete;

    HWND Handle() const { return window_.get(); }
    const std::optional<ResidentAnswer>& Answer() const { return answer_; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    UniqueWindow window_;
    std::optional<ResidentAnswer> answer_;
};

}  // namespace tessera::win
