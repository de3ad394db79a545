#include "app/create/clipboard_viewer.h"

namespace tessera::app {
namespace {

constexpr UINT kForwardTimeoutMilliseconds = 5000;

// A viewer further down the chain that hangs must not freeze this window: the message is
// given up when that viewer does not answer.
void Forward(HWND next, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(next, message, wParam, lParam, SMTO_NORMAL | SMTO_ABORTIFHUNG,
                        kForwardTimeoutMilliseconds, &result);
}

}  // namespace

// The system tells a new viewer about the clipboard at once, before SetClipboardViewer
// returns; that first message finds no handler yet, so the owner asks HoldsBitmap itself.
// A null result only means that no viewer follows.
ClipboardViewer::ClipboardViewer(HWND window)
    : window_(window), next_(SetClipboardViewer(window)) {}

ClipboardViewer::~ClipboardViewer() {
    ChangeClipboardChain(window_, next_);
}

bool ClipboardViewer::HoldsBitmap() {
    return IsClipboardFormatAvailable(CF_BITMAP) || IsClipboardFormatAvailable(CF_DIB);
}

void ClipboardViewer::OnDrawClipboard(WPARAM wParam, LPARAM lParam) {
    if (next_) Forward(next_, WM_DRAWCLIPBOARD, wParam, lParam);
    if (onChange) onChange(HoldsBitmap());
}

// The window that replaces a departing next viewer becomes the next viewer; while there
// is one, the message goes on to it unchanged.
void ClipboardViewer::OnChangeChain(WPARAM wParam, LPARAM lParam) {
    if (reinterpret_cast<HWND>(wParam) == next_) next_ = reinterpret_cast<HWND>(lParam);
    if (next_) Forward(next_, WM_CHANGECBCHAIN, wParam, lParam);
}

}  // namespace tessera::app
