#include "app/create/layout_controls.h"

#include "core/placement.h"
#include "win/system/handles.h"

namespace tessera::app {
namespace {

// Design pixels at 96 DPI.
constexpr int kPanelWidth = 206;
constexpr int kGroupLeft = 4;
constexpr int kGroupRight = 202;
constexpr int kFirstRowTop = 22;
constexpr int kRowPitch = 28;
constexpr int kRowHeight = 22;
constexpr int kLabelLeft = 12;
constexpr int kListLeft = 50;
constexpr int kListRight = 196;
constexpr int kRows = 5;
constexpr int kLayoutGroupBottom = kFirstRowTop + kRows * kRowPitch;
constexpr int kButtonsTop = kLayoutGroupBottom + 26;
constexpr int kButtonHeight = 24;
constexpr int kPositionRows = 12;  // the position list shows all its entries at once
constexpr int kDesktopEntry = 1;

// The frames around the lists and around the buttons, with their captions.
struct Group {
    const wchar_t* caption;
    int top;
    int bottom;
};
constexpr Group kGroups[] = {
    {L"モニター画像設定", 2, kLayoutGroupBottom},
    {L"壁紙画像", kLayoutGroupBottom + 8, kButtonsTop + kButtonHeight + 8},
};

}  // namespace

LayoutControls::LayoutControls(ui::Component* owner)
    : panel_(L"Panel_Control", owner),
      styleLabel_(L"Label_SelStyle", owner),
      originLabel_(L"Label_SelOrigin", owner),
      positionLabel_(L"Label_SelPos", owner),
      colorLabel_(L"Label_SelColor", owner),
      applyLabel_(L"Label_SelMonitor", owner),
      style_(L"ComboBox_SelStyle", owner),
      origin_(L"ComboBox_SelOrigin", owner),
      position_(L"ComboBox_SelPos", owner),
      color_(L"ColorBox_SelColor", owner),
      apply_(L"ComboBox_SelMonitor", owner),
      setWallpaper_(L"Button_SetWallpaper", owner),
      saveWallpaper_(L"Button_SaveWallpaperAs", owner) {}

bool LayoutControls::Create(HWND body) {
    const auto scale = [this](int pixels) { return panel_.Scale(pixels); };
    if (!panel_.Create(body, RECT{0, 0, 0, 0})) return false;
    SetWindowPos(panel_.Handle(), nullptr, 0, 0, scale(kPanelWidth), 0,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const HWND parent = panel_.Handle();
    const RECT setBounds{scale(12), scale(kButtonsTop), scale(102),
                         scale(kButtonsTop + kButtonHeight)};
    const RECT saveBounds{scale(106), scale(kButtonsTop), scale(196),
                          scale(kButtonsTop + kButtonHeight)};
    const bool created =
        CreateRow(0, styleLabel_, L"ｽﾀｲﾙ") &&
        style_.Create(parent, ListBounds(0, 8), ui::ComboKind::DropDown) &&
        CreateRow(1, originLabel_, L"基準") &&
        origin_.Create(parent, ListBounds(1, 8), ui::ComboKind::DropDown) &&
        CreateRow(2, positionLabel_, L"位置") &&
        position_.Create(parent, ListBounds(2, kPositionRows + 1), ui::ComboKind::DropDown) &&
        CreateRow(3, colorLabel_, L"背景色") && color_.Create(parent, ListBounds(3, 12)) &&
        CreateRow(4, applyLabel_, L"適用") &&
        apply_.Create(parent, ListBounds(4, 8), ui::ComboKind::DropDownList) &&
        setWallpaper_.Create(parent, L"壁紙に設定", setBounds) &&
        saveWallpaper_.Create(parent, L"壁紙用に保存", saveBounds);
    if (!created) return false;
    panel_.onPaint = [this](HDC dc, RECT) { PaintGroups(dc); };
    for (std::wstring_view label : kDisplayStyleLabels) style_.Add(std::wstring(label));
    for (std::wstring_view label : kImagePositionLabels) position_.Add(std::wstring(label));
    position_.SetVisibleRows(kPositionRows);
    color_.InsertDesktopEntry(kDesktopEntry);
    color_.SetSelectedIndex(kDesktopEntry);
    position_.SetSelectedIndex(0);
    origin_.SetEnabled(false);
    return true;
}

// Etched frames with their captions on the panel's own background, in the lists' font.
void LayoutControls::PaintGroups(HDC dc) const {
    const HFONT font = styleLabel_.Font();
    const win::ScopedSelect select(dc, font ? font : GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    SetBkMode(dc, OPAQUE);
    for (const Group& group : kGroups) {
        RECT frame{panel_.Scale(kGroupLeft), panel_.Scale(group.top) + metrics.tmHeight / 2,
                   panel_.Scale(kGroupRight), panel_.Scale(group.bottom)};
        DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
        RECT text{panel_.Scale(kGroupLeft + 6), panel_.Scale(group.top), frame.right,
                  panel_.Scale(group.top) + metrics.tmHeight};
        DrawTextW(dc, group.caption, -1, &text, DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
        DrawTextW(dc, group.caption, -1, &text, DT_SINGLELINE | DT_NOPREFIX);
    }
}

bool LayoutControls::CreateRow(int row, ui::Label& label, const wchar_t* caption) {
    const int top = kFirstRowTop + row * kRowPitch + 4;
    return label.Create(panel_.Handle(), caption,
                        {panel_.Scale(kLabelLeft), panel_.Scale(top), panel_.Scale(kListLeft - 2),
                         panel_.Scale(top + 16)});
}

// A combo box's height is its dropped-down height.
RECT LayoutControls::ListBounds(int row, int droppedRows) const {
    const int top = kFirstRowTop + row * kRowPitch;
    return {panel_.Scale(kListLeft), panel_.Scale(top), panel_.Scale(kListRight),
            panel_.Scale(top + kRowHeight + droppedRows * 16)};
}

void LayoutControls::FillOriginList(int monitorCount) {
    origin_.Clear();
    origin_.Add(std::wstring(kTileOriginDefaultLabel));
    if (monitorCount >= 2) origin_.Add(std::wstring(kTileOriginEachMonitorLabel));
    for (int k = 1; k <= monitorCount; ++k) origin_.Add(L"モニター" + std::to_wstring(k));
    origin_.SetSelectedIndex(0);
}

void LayoutControls::FillApplyList(const std::vector<std::wstring>& captions) {
    apply_.Clear();
    for (const std::wstring& caption : captions) apply_.Add(caption);
    apply_.SetSelectedIndex(0);
}

void LayoutControls::Reset() {
    style_.SetSelectedIndex(static_cast<int>(DisplayStyle::Cover));
    origin_.SetSelectedIndex(0);
    position_.SetSelectedIndex(0);
    color_.SetSelectedIndex(kDesktopEntry);
    apply_.SetSelectedIndex(0);
}

}  // namespace tessera::app
