/*
 * Wraps a smooth progress bar whose range is set with 32-bit limits and read back through a
 * PBRANGE.
 */
#include "ui/controls/progress_bar.h"

#include <commctrl.h>

namespace tessera::ui {

bool ProgressBar::Create(HWND parent, RECT bounds) {
    return CreateControl(PROGRESS_CLASSW, L"", WS_VISIBLE | PBS_SMOOTH, 0, parent, bounds);
}

ProgressRange ProgressBar::Range() const {
    PBRANGE range{};
    // PBRANGE receives both limits; wParam only picks which one the return value holds.
    Send(PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range));
    return {range.iLow, range.iHigh};
}

void ProgressBar::SetRange(ProgressRange range) {
    // PBM_SETRANGE32 takes full ints, unlike the 16-bit words of PBM_SETRANGE.
    Send(PBM_SETRANGE32, static_cast<WPARAM>(range.minimum), range.maximum);
}

int ProgressBar::Position() const {
    return static_cast<int>(Send(PBM_GETPOS));
}

void ProgressBar::SetPosition(int position) {
    Send(PBM_SETPOS, static_cast<WPARAM>(position));
}

}  // namespace tessera::ui
