#pragma once
// An icon shown at its own size that reports clicks (the small icons beside previews, the
// program's icon in the version dialog). The icon is not owned.
#include <windows.h>

#include <functional>

#include "ui/control.h"

namespace tessera::ui {

class IconImage : public Control {
public:
    using Control::Control;
    bool Create(HWND parent, HICON icon, RECT bounds);
    void SetIcon(HICON icon);

    std::function<void()> onClick;
    std::function<void()> onDoubleClick;

protected:
    bool OnCommand(UINT code) override;
};

}  // namespace tessera::ui
