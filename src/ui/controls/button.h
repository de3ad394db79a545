/*
 * A push button wrapper whose onClick runs on each click reflected from the parent.
 */
#pragma once
// A push button.
#include <windows.h>

#include <functional>
#include <string>

#include "ui/control.h"

namespace tessera::ui {

class Button : public Control {
public:
    using Control::Control;
    bool Create(HWND parent, const std::wstring& caption, RECT bounds, bool isDefault = false);

    int IdealWidth() const override;

    // When empty, the click is left to the parent.
    std::function<void()> onClick;

protected:
    bool OnCommand(UINT code) override;
};

}  // namespace tessera::ui
