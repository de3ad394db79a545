#pragma once
// A hidden pop-up window for tests that need a window of their own to receive messages:
// each message goes to the handler first, and what it does not answer to DefWindowProc.
#include <windows.h>

#include <functional>
#include <optional>

#include "win/system/handles.h"

namespace tessera::testing {

class MessageWindow {
public:
    using Handler = std::function<std::optional<LRESULT>(HWND, UINT message, WPARAM, LPARAM)>;

    explicit MessageWindow(Handler handler);
    MessageWindow(const MessageWindow&) = delete;
    MessageWindow& operator=(const MessageWindow&) = delete;

    HWND Handle() const { return window_.get(); }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    Handler handler_;
    win::UniqueWindow window_;
};

}  // namespace tessera::testing
