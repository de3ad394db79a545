#pragma once
// A preview with what surrounds it on the pages: the framed preview host, the caption
// below it, centred, and a 16 x 16 icon at the caption's left. One role names all parts:
// Panel_<Role>Base (this pane), Panel_<Role> (the host), Grid_<Role>, Label_<Role> and
// Image_<Role>Icon.
#include <windows.h>

#include <functional>
#include <string>

#include "ui/controls/icon_image.h"
#include "ui/controls/label.h"
#include "ui/panel.h"
#include "ui/preview.h"

namespace tessera::ui {

class PreviewPane : public Panel {
public:
    PreviewPane(const std::wstring& role, Component* owner);
    // bottomSpace: design pixels kept free below the caption.
    bool Create(HWND parent, HICON icon, const std::wstring& caption, int bottomSpace = 0);

    PreviewHost& Host() { return host_; }
    PreviewGrid& Grid() { return host_.Grid(); }
    Label& Caption() { return caption_; }
    IconImage& Icon() { return icon_; }

private:
    void Layout();

    PreviewHost host_;
    Label caption_;
    IconImage icon_;
    int bottomSpace_ = 0;
};

}  // namespace tessera::ui
