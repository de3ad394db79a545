#pragma once
// Membership of a window in the clipboard viewer chain, from construction to destruction.
// The window hands the chain's two messages to it; it keeps the next viewer up to date,
// passes the messages on and tells whether the clipboard now holds a bitmap.
#include <windows.h>

#include <functional>

namespace tessera::app {

class ClipboardViewer {
public:
    explicit ClipboardViewer(HWND window);
    ClipboardViewer(const ClipboardViewer&) = delete;
    ClipboardViewer& operator=(const ClipboardViewer&) = delete;
    ~ClipboardViewer();

    HWND NextViewer() const { return next_; }
    // WM_DRAWCLIPBOARD, after the window's default handling.
    void OnDrawClipboard(WPARAM wParam, LPARAM lParam);
    // WM_CHANGECBCHAIN: the removed window and the one that takes its place.
    void OnChangeChain(WPARAM wParam, LPARAM lParam);

    // Whether the clipboard holds a bitmap (CF_BITMAP or CF_DIB).
    static bool HoldsBitmap();
    std::function<void(bool holdsBitmap)> onChange;

private:
    HWND window_;
    HWND next_ = nullptr;
};

}  // namespace tessera::app
