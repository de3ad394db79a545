#pragma once
// A preview with what surrounds it on the pages: the framed preview host, the caption
// below it, centred, and a small icon at the caption's left (16 x 16 at 96 DPI, drawn at
// the size for the pane's DPI). One role names all parts:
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
    // icon: the name of a program icon of the resources; bottomSpace: design pixels kept
    // free below the caption.
    bool Create(HWND parent, const wchar_t* icon, const std::wstring& caption, int bottomSpace = 0);

    PreviewHost& Host() { return host_; }
    PreviewGrid& Grid() { return host_.Grid(); }
    Label& Caption() { return caption_; }
    IconImage& Icon() { return icon_; }

private:
    void Layout();

    PreviewHost host_;
    Label caption_;
    IconImage icon_;
    const wchar_t* iconName_ = nullptr;
    int iconSize_ = 0;
    int bottomSpace_ = 0;
};

}  // namespace tessera::ui
