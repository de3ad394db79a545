#pragma once
// The layout of the active tab's monitor image: the lists of the group "モニター画像設定"
// and their radio sub-menus, the rules that enable them, and the recomputation that
// composes the monitor image whenever the layout changes.
#include <memory>
#include <vector>

#include "app/create/image_page.h"
#include "app/create/layout_controls.h"
#include "app/create/layout_menus.h"
#include "core/color.h"
#include "core/placement.h"
#include "ui/action.h"

namespace tessera::app {

// What the layout group asks of the creation page.
class LayoutGroupHost {
public:
    virtual TApp_TOOLWallpaperChild* ActiveImagePage() = 0;
    virtual void ApplyMonitorImage(int index) = 0;
    // The colour list's side effect on the wallpaper image.
    virtual void PaintWallpaperOutsideMonitors() = 0;
    // The monitors the images are laid out on.
    virtual const TMyScreen& Monitors() = 0;
    // The desk the whole-desktop style draws on; empty: the desktop rectangle's pixels.
    virtual PhysicalDesk SpanDesk() = 0;

protected:
    ~LayoutGroupHost() = default;
};

// The actions whose enabling the layout decides.
struct LayoutActions {
    ui::Action& origin;  // Action_WallpaperSelOrigin
    ui::Action& color;   // Action_WallpaperSelColor
};

class LayoutGroup {
public:
    LayoutGroup(ui::Component* owner, LayoutGroupHost& host, LayoutActions actions);
    // The controls at the right of the body and the sub-menus in the given menus.
    bool Create(HWND body, LayoutMenuParents menus);

    LayoutControls& Controls() { return controls_; }
    LayoutMenus& Menus() { return *menus_; }

    // The start: the colour entries, the system's style, the layout sub-menus and the
    // monitor lists.
    void Initialize(DisplayStyle systemStyle);
    void ResetLayoutControls() { controls_.Reset(); }
    // Refills the origin and apply lists and the monitor sub-menus, then recomputes.
    void RebuildMonitorLists();
    void SyncLayoutMenus();
    // Whether the origin sub-menus are usable: a tab is active and the style tiles.
    bool OriginMenusEnabled();

    // ComboBox_SelStyleSelect: the recomputation after any change of the layout.
    void ComboBox_SelStyleSelect();
    void RecomputeMonitorImage(TApp_TOOLWallpaperChild& page, int style, int origin, int position,
                               Color color);
    // The page's monitor image with the layout the lists show (a page that is not active).
    void Recompose(TApp_TOOLWallpaperChild& page);

private:
    void BuildLayoutMenus();
    void ColorBox_SelColorSelect();
    void ComboBox_SelMonitorSelect();
    void MenuItem_SelColorClick(ui::MenuItem& entry);
    void MenuItem_SelStyleClick(ui::MenuItem& entry);
    // The origin, position and apply entries: the clicked entry chooses in its list.
    void SelectFromMenu(ui::MenuItem& entry, ui::ComboBox& list, void (LayoutGroup::*then)());

    LayoutGroupHost& host_;
    LayoutActions actions_;
    LayoutControls controls_;
    std::unique_ptr<LayoutMenus> menus_;
};

}  // namespace tessera::app
