#pragma once
// The controls on the right of the creation page's body (Panel_Control): the group
// "モニター画像設定" with the style, tile-origin, position, colour and apply lists, and the
// group "壁紙画像" with its two buttons. They hold the choices; what a choice does is the
// layout group's. The panel is as wide as its texts need in the current font.
#include <windows.h>

#include <string>
#include <vector>

#include "ui/controls/button.h"
#include "ui/controls/color_box.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/label.h"
#include "ui/panel.h"

namespace tessera::app {

class LayoutControls {
public:
    explicit LayoutControls(ui::Component* owner);
    // Panel_Control at the right of the body, with the fixed entries of every list.
    bool Create(HWND body);

    ui::Panel& Panel() { return panel_; }
    ui::ComboBox& StyleList() { return style_; }        // ComboBox_SelStyle
    ui::ComboBox& OriginList() { return origin_; }      // ComboBox_SelOrigin
    ui::ComboBox& PositionList() { return position_; }  // ComboBox_SelPos
    ui::TMyColorBox& ColorList() { return color_; }     // ColorBox_SelColor
    ui::ComboBox& ApplyList() { return apply_; }        // ComboBox_SelMonitor
    ui::Button& SetWallpaperButton() { return setWallpaper_; }
    ui::Button& SaveWallpaperButton() { return saveWallpaper_; }

    // "デフォルト", "各モニター" with two or more monitors, "モニター<k>" for each
    // monitor; entry 0 selected.
    void FillOriginList(int monitorCount);
    void FillApplyList(const std::vector<std::wstring>& captions);
    // The entries of every list, without their selection events: style 4 ("隙間なく拡大して
    // 表示"), origin 0, position 0, colour 1 ("デスクトップ"), apply 0.
    void Reset();

    // Places the controls for their texts at the panel's DPI; the panel's width follows.
    void Layout();
    // The least height that shows both groups whole (the buttons' group beside the lists
    // where the body is wide enough).
    int LeastHeight() const;

private:
    // Where everything goes, in pixels at the panel's DPI.
    struct Geometry {
        int captionHeight = 0;
        int labelHeight = 0;
        int listHeight = 0;  // a closed list
        int rowPitch = 0;
        int firstRowTop = 0;
        int left = 0;  // of the labels
        int listLeft = 0;
        int right = 0;      // of the lists
        RECT frames[2]{};   // the groups, from their captions' top
        RECT buttons[2]{};  // 壁紙に設定, 壁紙用に保存
        int panelWidth = 0;
        int neededHeight = 0;
    };
    Geometry Measure(bool sideBySide) const;
    bool LeavesRoomBeside(const Geometry& beside) const;
    void PaintGroups(HDC dc) const;

    ui::Panel panel_;
    ui::Label styleLabel_, originLabel_, positionLabel_, colorLabel_, applyLabel_;
    ui::ComboBox style_;
    ui::ComboBox origin_;
    ui::ComboBox position_;
    ui::TMyColorBox color_;
    ui::ComboBox apply_;
    ui::Button setWallpaper_;
    ui::Button saveWallpaper_;
    Geometry geometry_;
};

}  // namespace tessera::app
