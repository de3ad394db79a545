#include "app/create/clipboard_viewer.h"

namespace tessera::app {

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
    if (next_) SendMessageW(next_, WM_DRAWCLIPBOARD, wParam, lParam);
    if (onChange) onChange(HoldsBitmap());
}

// The window that replaces a departing next viewer becomes the next viewer; while there
// is one, the message goes on to it unchanged.
void ClipboardViewer::OnChangeChain(WPARAM wParam, LPARAM lParam) {
    if (reinterpret_cast<HWND>(wParam) == next_) next_ = reinterpret_cast<HWND>(lParam);
    if (next_) SendMessageW(next_, WM_CHANGECBCHAIN, wParam, lParam);
}

}  // namespace tessera::app
