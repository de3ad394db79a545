/*
 * Ties the layout lists and their radio sub-menus to the active page's monitor image. Create
 * builds the controls and the LayoutMenus and sends every menu click and list selection here.
 * Initialize must follow Create, because it fills the menus through menus_. Most changes end in
 * ComboBox_SelStyleSelect. It settles typed entries, enables the origin and colour choices for the
 * style and checks the style entries. When a page is active, it also recomputes that page's image
 * through RecomputeMonitorImage, which then checks the main menu's entries.
 */
#include "app/create/layout_group.h"

#include "win/desktop/monitors.h"

namespace tessera::app {
namespace {

constexpr int kTileStyle = static_cast<int>(DisplayStyle::Tile);
// Two entries of the origin list come before the monitors: the list's index minus this is
// the tile origin.
constexpr int kOriginListOffset = 2;

// The colour list and the colour action are enabled only for the Center and Contain styles.
bool ColorChoosable(int style) {
    return style == static_cast<int>(DisplayStyle::Center) ||
           style == static_cast<int>(DisplayStyle::Contain);
}

// Copies each entry's text in list order, so a menu built from it places its entries as the list
// does.
std::vector<std::wstring> Entries(const ui::ComboBox& list) {
    std::vector<std::wstring> entries;
    for (int i = 0; i < list.Count(); ++i) entries.push_back(list.ItemText(i));
    return entries;
}

}  // namespace

LayoutGroup::LayoutGroup(ui::Component* owner, LayoutGroupHost& host, LayoutActions actions)
    : host_(host), actions_(actions), controls_(owner) {}

bool LayoutGroup::Create(HWND body, LayoutMenuParents menus) {
    if (!controls_.Create(body)) return false;
    // menus_ exists only from here on; Initialize and every other method that uses it must run
    // after Create.
    menus_ = std::make_unique<LayoutMenus>(menus);
    // Fill looks up these handlers only when an entry is clicked, so assigning them here works for
    // entries built later.
    menus_->clicks = {
        .style = [this](ui::MenuItem& entry) { MenuItem_SelStyleClick(entry); },
        .origin =
            [this](ui::MenuItem& entry) {
                // Origin and position clicks both end in the full recomputation, just as a
                // selection in their lists does.
                SelectFromMenu(entry, controls_.OriginList(),
                               &LayoutGroup::ComboBox_SelStyleSelect);
            },
        .position =
            [this](ui::MenuItem& entry) {
                SelectFromMenu(entry, controls_.PositionList(),
                               &LayoutGroup::ComboBox_SelStyleSelect);
            },
        .color = [this](ui::MenuItem& entry) { MenuItem_SelColorClick(entry); },
        .apply =
            [this](ui::MenuItem& entry) {
                SelectFromMenu(entry, controls_.ApplyList(),
                               &LayoutGroup::ComboBox_SelMonitorSelect);
            },
    };
    // The style, origin and position lists share one handler, since a change in any of them
    // recomputes the same image.
    for (ui::ComboBox* list :
         {&controls_.StyleList(), &controls_.OriginList(), &controls_.PositionList()})
        list->onSelect = [this] { ComboBox_SelStyleSelect(); };
    controls_.ColorList().onSelect = [this] { ColorBox_SelColorSelect(); };
    controls_.ApplyList().onSelect = [this] { ComboBox_SelMonitorSelect(); };
    return true;
}

void LayoutGroup::Initialize(DisplayStyle systemStyle) {
    const ui::TMyColorBox& colors = controls_.ColorList();
    std::vector<std::wstring> names;
    for (int i = 0; i < colors.Count(); ++i) names.push_back(colors.ItemText(i));
    // The colour sub-menus are built from the colour list's own entries, with its current
    // selection checked.
    menus_->BuildColorMenus(names, colors.SelectedIndex());
    // The system's style is selected before the menus are built, so the SyncLayoutMenus call in
    // BuildLayoutMenus checks it.
    controls_.StyleList().SetSelectedIndex(static_cast<int>(systemStyle));
    BuildLayoutMenus();
    RebuildMonitorLists();
}

// The origin sub-menus offer the list's fixed entries only, as they are at the start.
void LayoutGroup::BuildLayoutMenus() {
    std::vector<std::wstring> origins{std::wstring(kTileOriginDefaultLabel)};
    // The each-monitor entry needs two or more monitors, the same rule FillOriginList follows.
    if (host_.Monitors().MonitorCount() >= 2) origins.emplace_back(kTileOriginEachMonitorLabel);
    menus_->BuildLayoutMenus(Entries(controls_.StyleList()), origins,
                             Entries(controls_.PositionList()));
    SyncLayoutMenus();
}

void LayoutGroup::RebuildMonitorLists() {
    const int monitorCount = host_.Monitors().MonitorCount();
    controls_.FillOriginList(monitorCount);
    // The apply list is filled from the captions the rebuilt apply menus return, so a list index
    // and a menu position name the same entry.
    controls_.FillApplyList(menus_->RebuildMonitorMenus(monitorCount));
    // Both refilled lists are now at entry 0, so the image is recomputed for that selection and
    // the new monitor count.
    ComboBox_SelStyleSelect();
}

void LayoutGroup::SyncLayoutMenus() {
    menus_->Sync(controls_.StyleList().SelectedIndex(), controls_.OriginList().SelectedIndex(),
                 controls_.PositionList().SelectedIndex(), controls_.ApplyList().SelectedIndex());
}

bool LayoutGroup::OriginMenusEnabled() {
    return host_.ActiveImagePage() && controls_.StyleList().SelectedIndex() == kTileStyle;
}

// A typed style or position counts as none chosen: the defaults stand in.
void LayoutGroup::ComboBox_SelStyleSelect() {
    ui::ComboBox& styles = controls_.StyleList();
    if (styles.SelectedIndex() < 0) styles.SetSelectedIndex(static_cast<int>(DisplayStyle::Cover));
    const int style = styles.SelectedIndex();
    // The origin list depends only on the style. The origin action, through OriginMenusEnabled,
    // also needs an active page.
    controls_.OriginList().SetEnabled(style == kTileStyle);
    actions_.origin.SetEnabled(OriginMenusEnabled());
    if (controls_.PositionList().SelectedIndex() < 0) controls_.PositionList().SetSelectedIndex(0);
    controls_.ColorList().SetEnabled(ColorChoosable(style));
    actions_.color.SetEnabled(ColorChoosable(style));
    menus_->CheckStyle(style);
    TApp_TOOLWallpaperChild* page = host_.ActiveImagePage();
    // Without an active page the enables and checks are still updated, but nothing is recomposed.
    if (!page) return;
    RecomputeMonitorImage(*page, style, controls_.OriginList().SelectedIndex(),
                          controls_.PositionList().SelectedIndex(),
                          controls_.ColorList().SelectedColor());
}

// The monitor image is desktop-sized: every monitor's layout at once, white where the
// desktop rectangle has no monitor. It is composed on the page's thread; the preview
// shows a stand-in at once.
void LayoutGroup::RecomputeMonitorImage(TApp_TOOLWallpaperChild& page, int style, int origin,
                                        int position, Color color) {
    // With two or more monitors, list index 2 (the first monitor) gives origin 0, and the two
    // fixed entries give -2 and -1. Only the spanning style gets the host's desk; every other
    // style gets an empty PhysicalDesk.
    const WallpaperParams params{.Style = static_cast<DisplayStyle>(style),
                                 .BackgroundColor = color,
                                 .Position = static_cast<ImagePosition>(position),
                                 .Origin = origin - kOriginListOffset,
                                 .OffsetX = 0,
                                 .OffsetY = 0,
                                 .OutsideColor = kWhite,
                                 .Physical = style == static_cast<int>(DisplayStyle::Span)
                                                 ? host_.SpanDesk()
                                                 : PhysicalDesk{}};
    page.Recompose(params, host_.Monitors());
    // Syncs after each recomposition, so the main menu's checks show the selections the image was
    // built from.
    SyncLayoutMenus();
}

// The active page goes the way of a change in the lists, which also settles a typed entry.
void LayoutGroup::Recompose(TApp_TOOLWallpaperChild& page) {
    // The active page goes through ComboBox_SelStyleSelect so the enables and menu checks are
    // updated as well.
    if (&page == host_.ActiveImagePage()) return ComboBox_SelStyleSelect();
    RecomputeMonitorImage(
        page, controls_.StyleList().SelectedIndex(), controls_.OriginList().SelectedIndex(),
        controls_.PositionList().SelectedIndex(), controls_.ColorList().SelectedColor());
}

void LayoutGroup::ColorBox_SelColorSelect() {
    // The area outside the monitors is repainted on every colour change, with or without an active
    // page.
    host_.PaintWallpaperOutsideMonitors();
    if (host_.ActiveImagePage()) ComboBox_SelStyleSelect();
}

// Index 0 with two or more monitors applies every monitor; entry k applies monitor k - 1.
void LayoutGroup::ComboBox_SelMonitorSelect() {
    if (!host_.ActiveImagePage()) return;
    host_.ApplyMonitorImage(controls_.ApplyList().SelectedIndex() - 1);
}

// The custom entry asks for its colour first; the wallpaper image is left alone here.
void LayoutGroup::MenuItem_SelColorClick(ui::MenuItem& entry) {
    menus_->Check(entry);
    const int index = LayoutMenus::IndexOf(entry);
    // The index is the entry's position in its sub-menu. It matches the colour list's index
    // because the colour menus were built from that list.
    if (index == 0) controls_.ColorList().PickCustomColor();
    controls_.ColorList().SetSelectedIndex(index);
    ComboBox_SelStyleSelect();
}

void LayoutGroup::MenuItem_SelStyleClick(ui::MenuItem& entry) {
    controls_.StyleList().SetSelectedIndex(LayoutMenus::IndexOf(entry));
    ComboBox_SelStyleSelect();
}

void LayoutGroup::SelectFromMenu(ui::MenuItem& entry, ui::ComboBox& list,
                                 void (LayoutGroup::*then)()) {
    // Without an active page the click changes nothing, not even the menu's check.
    if (!host_.ActiveImagePage()) return;
    menus_->Check(entry);
    list.SetSelectedIndex(LayoutMenus::IndexOf(entry));
    (this->*then)();
    // The origin action is set again after then, because ComboBox_SelMonitorSelect does not update
    // it.
    actions_.origin.SetEnabled(OriginMenusEnabled());
}

}  // namespace tessera::app
