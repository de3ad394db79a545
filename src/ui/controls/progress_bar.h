/*
 * Declares the progress bar wrapper and the range it exchanges, 0 to 100 unless set, compared
 * member by member.
 */
#pragma once
// A smooth progress bar.
#include <windows.h>

#include "ui/control.h"

namespace tessera::ui {

struct ProgressRange {
    int minimum = 0;
    int maximum = 100;
    // Defaulted equality lets a range be compared with the one Range() returns.
    friend bool operator==(const ProgressRange&, const ProgressRange&) = default;
};

class ProgressBar : public Control {
public:
    using Control::Control;
    bool Create(HWND parent, RECT bounds);

    ProgressRange Range() const;
    void SetRange(ProgressRange range);
    int Position() const;
    void SetPosition(int position);
};

}  // namespace tessera::ui
