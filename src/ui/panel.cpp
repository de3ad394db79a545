/*
 * Paints windows through an off-screen image, and lets a docked window ask its parent to lay out
 * again through a registered message. A panel lays its dock out over its client area on each
 * resize, DPI change or arrange request, then runs onResize. Its painting fills the background
 * colour into the buffer before onPaint draws over it; erasing is skipped because the buffer
 * covers the whole client area.
 */
#include "ui/panel.h"

#include "win/imaging/bitmap.h"
#include "win/system/handles.h"

namespace tessera::ui {

void PaintBuffered(HWND window, const std::function<void(HDC, RECT)>& paint) {
    const win::ScopedPaint painting(window);
    const HDC dc = painting.Dc();
    RECT client{};
    GetClientRect(window, &client);
    // A client area of zero width or height, as for a collapsed panel, skips painting altogether.
    if (client.right > 0 && client.bottom > 0) {
        win::UniqueMemoryDc memory(CreateCompatibleDC(dc));
        win::UniqueBitmap image(CreateCompatibleBitmap(dc, client.right, client.bottom));
        if (memory && image) {
            win::ScopedSelect select(memory.get(), image.get());
            paint(memory.get(), client);
            BitBlt(dc, 0, 0, client.right, client.bottom, memory.get(), 0, 0, SRCCOPY);
        } else {
            paint(dc, client);  // out of memory for the buffer: paint directly
        }
    }
}

UINT ArrangeMessage() {
    // Registered once per process on the first call; every window asking with the same string gets
    // the same number, so panels and forms can compare against it.
    static const UINT message = RegisterWindowMessageW(L"Tessera.Arrange");
    return message;
}

void ArrangeParentOf(HWND child) {
    if (HWND parent = GetParent(child)) SendMessageW(parent, ArrangeMessage(), 0, 0);
}

bool Panel::Create(HWND parent, RECT bounds, DWORD extraStyle) {
    return CreateWindowOfClass(
        L"TMyPanel", L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | extraStyle, 0,
        bounds, parent, nullptr, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
}

void Panel::Arrange() {
    RECT client{};
    GetClientRect(Handle(), &client);
    dock_.Arrange(client);
}

void Panel::SetBackgroundColor(Color color) {
    color_ = color;
    InvalidateRect(Handle(), nullptr, TRUE);
}

LRESULT Panel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Tested before the switch because a registered message number is only known at run time and
    // cannot be a case label.
    if (message == ArrangeMessage()) {
        Arrange();
        return 0;
    }
    switch (message) {
        case WM_SIZE:
            Arrange();
            if (onResize) onResize();
            return 0;
        case WM_DPICHANGED_AFTERPARENT:
            dock_.FollowDpi(Dpi());
            Arrange();
            if (onResize) onResize();
            return 0;
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: OnPaint(); return 0;
        default: return DefaultHandling(message, wParam, lParam);
    }
}

void Panel::OnPaint() {
    PaintBuffered(Handle(), [this](HDC dc, RECT client) {
        win::UniqueBrush brush(CreateSolidBrush(win::ResolveColor(color_)));
        FillRect(dc, &client, brush.get());
        if (onPaint) onPaint(dc, client);
    });
}

}  // namespace tessera::ui
