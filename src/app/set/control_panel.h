#pragma once
// Panel_Control: the style and colour choices and the apply and add buttons at the left
// of the selection page's preview, as wide as their texts need in the current font.
#include <windows.h>

#include <string>

#include "ui/controls/button.h"
#include "ui/controls/color_box.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/label.h"
#include "ui/panel.h"

namespace tessera::app {

struct ControlPanelCaptions {
    std::wstring openFile;
    std::wstring openFolder;
};

class ControlPanel : public ui::Panel {
public:
    explicit ControlPanel(ui::Component* owner);
    bool Create(HWND parent, int designWidth, const ControlPanelCaptions& captions);

    ui::ComboBox& ComboBox_SelStyle() { return style_; }
    ui::TMyColorBox& ColorBox_SelColor() { return color_; }
    ui::Button& Button_WallpaperSet() { return apply_; }
    ui::Button& Button_FileOpenFile() { return openFile_; }
    ui::Button& Button_FileOpenFolder() { return openFolder_; }

private:
    void Layout();
    int FittingWidth() const;

    ui::Label styleLabel_;
    ui::ComboBox style_;
    ui::Label colorLabel_;
    ui::TMyColorBox color_;
    ui::Button apply_;
    ui::Button openFile_;
    ui::Button openFolder_;
    int designWidth_ = 0;
};

}  // namespace tessera::app
