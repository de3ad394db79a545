#include "ui/controls/color_box.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "core/text/translation.h"
#include "win/imaging/bitmap.h"
#include "win/system/handles.h"

namespace tessera::ui {
namespace {

constexpr int kCustomEntry = 0;
constexpr int kEntryDesignHeight = 16;
constexpr int kTextGap = 5;
constexpr std::uint8_t kLightChannel = 192;
constexpr Color kInitialCustomColor = kWhite;

struct NamedColor {
    const wchar_t* name;
    Color color;
};

constexpr NamedColor kStandardColors[] = {
    {TrLater(L"黒"), 0x000000},     {TrLater(L"茶色"), 0x000080},
    {TrLater(L"緑"), 0x008000},     {TrLater(L"オリーブ"), 0x008080},
    {TrLater(L"紺"), 0x800000},     {TrLater(L"紫"), 0x800080},
    {TrLater(L"青緑"), 0x808000},   {TrLater(L"暗い灰色"), 0x808080},
    {TrLater(L"銀色"), 0xC0C0C0},   {TrLater(L"赤"), 0x0000FF},
    {TrLater(L"ライム"), 0x00FF00}, {TrLater(L"黄色"), 0x00FFFF},
    {TrLater(L"青"), 0xFF0000},     {TrLater(L"赤紫"), 0xFF00FF},
    {TrLater(L"水色"), 0xFFFF00},   {TrLater(L"白"), 0xFFFFFF},
};

// A light swatch gets a black frame to stand out from the list; a dark one is framed in
// white on the highlight of the selected entry and blends in elsewhere.
COLORREF FrameColor(COLORREF swatch, bool selected) {
    const bool light = RedOf(swatch) > kLightChannel || GreenOf(swatch) > kLightChannel ||
                       BlueOf(swatch) > kLightChannel;
    if (light) return RGB(0, 0, 0);
    return selected ? RGB(255, 255, 255) : swatch;
}

// The entry's background; at its left a square swatch as high as the entry, one pixel
// inside it, with a one-pixel frame; the name 5 pixels right of the swatch.
void PaintColorEntry(const OwnerDrawItem& item, Color color, const std::wstring& name,
                     int textGap) {
    FillRect(item.dc, &item.rect, GetSysColorBrush(item.selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const int height = item.rect.bottom - item.rect.top;
    RECT swatch{item.rect.left, item.rect.top, item.rect.left + height, item.rect.bottom};
    InflateRect(&swatch, -1, -1);
    const COLORREF rgb = win::ResolveColor(color);
    win::UniqueBrush fill(CreateSolidBrush(rgb));
    win::UniqueBrush frame(CreateSolidBrush(FrameColor(rgb, item.selected)));
    FillRect(item.dc, &swatch, fill.get());
    FrameRect(item.dc, &swatch, frame.get());

    RECT text = item.rect;
    text.left = swatch.right + textGap;
    const int textColor =
        item.disabled ? COLOR_GRAYTEXT : (item.selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    SetTextColor(item.dc, GetSysColor(textColor));
    SetBkMode(item.dc, TRANSPARENT);
    win::ScopedSelect font(item.dc, item.font ? item.font : GetStockObject(DEFAULT_GUI_FONT));
    DrawTextW(item.dc, name.c_str(), static_cast<int>(name.size()), &text,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (item.focused) DrawFocusRect(item.dc, &item.rect);
}

class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;
    ~ScopedFlag() { flag_ = false; }

private:
    bool& flag_;
};

}  // namespace

bool TMyColorBox::Create(HWND parent, RECT bounds) {
    if (!CreateOfType(parent, bounds, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS))
        return false;
    ApplyEntryHeight();
    AddEntry(kCustomEntry, Tr(L"カスタム..."), kInitialCustomColor);
    for (const NamedColor& standard : kStandardColors)
        AddEntry(-1, Tr(standard.name), standard.color);
    chosenIndex_ = -1;
    return true;
}

void TMyColorBox::InsertDesktopEntry(int index) {
    AddEntry(std::max(index, kCustomEntry + 1), Tr(L"デスクトップ"), kDesktopBackgroundRef);
    chosenIndex_ = SelectedIndex();
}

// Entries keep their colour value as item data: the list itself is the only record.
void TMyColorBox::AddEntry(int index, const std::wstring& name, Color color) {
    const int added = Insert(index, name);
    if (added < 0) throw std::runtime_error("no memory for a colour entry");
    SetItemData(added, static_cast<LPARAM>(color));
}

// The control measured its entries inside CreateWindowEx, before this wrapper was attached.
void TMyColorBox::ApplyEntryHeight() {
    const int height = Scale(kEntryDesignHeight);
    SetItemHeight(-1, height);  // the selection field
    SetItemHeight(0, height);
}

// The swatch is as wide as the selection field is high.
int TMyColorBox::EntryMargins() const {
    return ItemHeight(-1) + 2 * Scale(kTextGap);
}

Color TMyColorBox::ColorAt(int index) const {
    if (index < 0 || index >= Count()) return 0;
    return static_cast<Color>(ItemData(index));
}

void TMyColorBox::SetSelectedIndex(int index) {
    ComboBox::SetSelectedIndex(index);
    chosenIndex_ = SelectedIndex();
}

Color TMyColorBox::SelectedColor() const {
    return ColorAt(SelectedIndex());
}

Color TMyColorBox::CustomColor() const {
    return ColorAt(kCustomEntry);
}

void TMyColorBox::SetCustomColor(Color color) {
    SetItemData(kCustomEntry, static_cast<LPARAM>(color));
    InvalidateRect(Handle(), nullptr, FALSE);
}

bool TMyColorBox::PickCustomColor() {
    dialog_.color = CustomColor();
    bool confirmed = false;
    {
        ScopedFlag picking(picking_);
        confirmed = dialog_.Execute(GetAncestor(Handle(), GA_ROOT));
    }
    if (confirmed) SetCustomColor(dialog_.color);
    return confirmed;
}

bool TMyColorBox::OnCommand(UINT code) {
    switch (code) {
        case CBN_SELCHANGE: OnSelectionChange(); return true;
        case CBN_CLOSEUP: OnCloseUp(); return true;
        default: return false;
    }
}

// Passing over the custom entry in the open list with the arrow keys is no choice yet:
// the dialog waits until the list closes on it. A change reported while the dialog is up
// is not a choice of its own either.
void TMyColorBox::OnSelectionChange() {
    if (picking_) return;
    if (SelectedIndex() == kCustomEntry) {
        if (DroppedDown()) {
            customPending_ = true;
            return;
        }
        if (!PickCustomColor()) {
            SetSelectedIndex(chosenIndex_);
            return;
        }
    }
    chosenIndex_ = SelectedIndex();
    if (onSelect) onSelect();
}

void TMyColorBox::OnCloseUp() {
    if (std::exchange(customPending_, false) && SelectedIndex() == kCustomEntry) {
        OnSelectionChange();
    }
}

// The selection field without a selection reports entry -1: background only.
bool TMyColorBox::OnDrawItem(const DRAWITEMSTRUCT& draw) {
    const OwnerDrawItem item = DescribeItem(draw);
    if (item.index < 0) {
        FillRect(item.dc, &item.rect, GetSysColorBrush(COLOR_WINDOW));
        if (item.focused) DrawFocusRect(item.dc, &item.rect);
        return true;
    }
    PaintColorEntry(item, ColorAt(item.index), ItemText(item.index), Scale(kTextGap));
    return true;
}

std::optional<LRESULT> TMyColorBox::OnOwnMessage(UINT message, WPARAM, LPARAM) {
    if (message == WM_DPICHANGED_AFTERPARENT) ApplyEntryHeight();
    return std::nullopt;
}

}  // namespace tessera::ui
