#include "app/set/control_panel.h"

#include "core/placement.h"

namespace tessera::app {
namespace {

// Design rows (96 DPI): a label above each choice, then the three buttons.
constexpr int kMargin = 8;
constexpr int kLabelHeight = 14;
constexpr int kBoxHeight = 22;
constexpr int kButtonHeight = 25;
constexpr int kGap = 6;
constexpr int kDropDownRows = 12;

}  // namespace

ControlPanel::ControlPanel(ui::Component* owner)
    : ui::Panel(L"Panel_Control", owner),
      styleLabel_(L"Label_SelStyle", this),
      style_(L"ComboBox_SelStyle", this),
      colorLabel_(L"Label_SelColor", this),
      color_(L"ColorBox_SelColor", this),
      apply_(L"Button_WallpaperSet", this),
      openFile_(L"Button_FileOpenFile", this),
      openFolder_(L"Button_FileOpenFolder", this) {}

bool ControlPanel::Create(HWND parent, int designWidth, const ControlPanelCaptions& captions) {
    if (!ui::Panel::Create(parent, RECT{0, 0, Scale(designWidth), 0})) return false;
    const HWND self = Handle();
    const RECT none{};
    if (!styleLabel_.Create(self, L"ｽﾀｲﾙ", none) ||
        !style_.Create(self, none, ui::ComboKind::DropDownList) ||
        !colorLabel_.Create(self, L"背景色", none) || !color_.Create(self, none) ||
        !apply_.Create(self, L"壁紙に適用(&W)", none) ||
        !openFile_.Create(self, captions.openFile, none) ||
        !openFolder_.Create(self, captions.openFolder, none)) {
        return false;
    }
    for (std::size_t i = 0; i < kSelectionPageStyleCount; ++i)
        style_.Add(std::wstring(kDisplayStyleLabels[i]));
    onResize = [this] { Layout(); };
    Layout();
    return true;
}

// Each control takes the panel's width less the margins. A combo box's window also holds
// its dropped-down list, so it is higher than the row it takes.
void ControlPanel::Layout() {
    const int left = Scale(kMargin);
    const int right = ClientSize().width - Scale(kMargin);
    int top = Scale(kMargin);
    const auto place = [&](ui::Control& control, int row, int windowHeight, int gapAfter) {
        control.SetBounds({left, top, right, top + Scale(windowHeight)});
        top += Scale(row) + Scale(gapAfter);
    };
    place(styleLabel_, kLabelHeight, kLabelHeight, 0);
    place(style_, kBoxHeight, kBoxHeight * kDropDownRows, kGap);
    place(colorLabel_, kLabelHeight, kLabelHeight, 0);
    place(color_, kBoxHeight, kBoxHeight * kDropDownRows, kGap * 2);
    for (ui::Button* button : {&apply_, &openFile_, &openFolder_})
        place(*button, kButtonHeight, kButtonHeight, kGap);
}

}  // namespace tessera::app
