#include "app/set/control_panel.h"

#include <algorithm>
#include <initializer_list>

#include "core/placement.h"
#include "core/text/translation.h"

namespace tessera::app {
namespace {

// Design rows (96 DPI): a label above each choice, then the three buttons.
constexpr int kMargin = 8;
constexpr int kLabelHeight = 14;
constexpr int kBoxHeight = 22;
constexpr int kButtonHeight = 25;
constexpr int kGap = 6;
constexpr int kDropDownRows = 12;
constexpr int kButtonTextMargin = 8;  // above and below a button's caption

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
    designWidth_ = designWidth;
    if (!ui::Panel::Create(parent, RECT{0, 0, Scale(designWidth), 0})) return false;
    const HWND self = Handle();
    const RECT none{};
    if (!styleLabel_.Create(self, Tr(L"ｽﾀｲﾙ"), none) ||
        !style_.Create(self, none, ui::ComboKind::DropDownList) ||
        !colorLabel_.Create(self, Tr(L"背景色"), none) || !color_.Create(self, none) ||
        !apply_.Create(self, Tr(L"壁紙に適用(&W)"), none) ||
        !openFile_.Create(self, captions.openFile, none) ||
        !openFolder_.Create(self, captions.openFolder, none)) {
        return false;
    }
    for (std::size_t i = 0; i < kSelectionPageStyleCount; ++i)
        style_.Add(Tr(kDisplayStyleLabels[i]));
    onResize = [this] { Layout(); };
    Layout();
    return true;
}

// The panel is as wide as its widest text needs, at least its design width; when that
// changes, its parent gives it the new width. Each control takes the panel's width less the
// margins. A combo box's window also holds its dropped-down list, so it is higher than the
// row it takes; rows are as high as their text needs.
void ControlPanel::Layout() {
    const int width = FittingWidth();
    if (ClientSize().width != width) {
        SetWindowPos(Handle(), nullptr, 0, 0, width, ClientSize().height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        ui::ArrangeParentOf(Handle());
    }
    const int left = Scale(kMargin);
    const int right = width - Scale(kMargin);
    const int labelHeight = std::max<int>(Scale(kLabelHeight), styleLabel_.TextExtent(L"背").cy);
    const int buttonHeight =
        std::max<int>(Scale(kButtonHeight), apply_.TextExtent(L"壁").cy + Scale(kButtonTextMargin));
    int top = Scale(kMargin);
    const auto place = [&](ui::Control& control, int row, int windowHeight, int gapAfter) {
        control.SetBounds({left, top, right, top + windowHeight});
        top += row + Scale(gapAfter);
    };
    const auto placeList = [&](ui::Control& list, int gapAfter) {
        list.SetBounds({left, top, right, top + Scale(kBoxHeight * kDropDownRows)});
        top += std::max(Scale(kBoxHeight), list.Bounds().Height()) + Scale(gapAfter);
    };
    place(styleLabel_, labelHeight, labelHeight, 0);
    placeList(style_, kGap);
    place(colorLabel_, labelHeight, labelHeight, 0);
    placeList(color_, kGap * 2);
    for (ui::Button* button : {&apply_, &openFile_, &openFolder_})
        place(*button, buttonHeight, buttonHeight, kGap);
}

int ControlPanel::FittingWidth() const {
    int content = Scale(designWidth_ - 2 * kMargin);
    for (const ui::Control* control : std::initializer_list<const ui::Control*>{
             &styleLabel_, &style_, &colorLabel_, &color_, &apply_, &openFile_, &openFolder_})
        content = std::max(content, control->IdealWidth());
    return content + 2 * Scale(kMargin);
}

}  // namespace tessera::app
