#pragma once
// The dialog "物理配置": the monitors drawn to scale in millimetres with their frames, the
// picture as it falls on them, and fields for the chosen monitor's screen size, frame
// widths and place on the desk. "Windows の配置に戻す" puts every monitor back where the
// Windows arrangement stands it; the check box says whether the whole-desktop style uses
// the desk.
#include <windows.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "app/physical/desk_canvas.h"
#include "core/desk/desk_editor.h"
#include "core/placement.h"
#include "core/screen.h"
#include "ui/controls/button.h"
#include "ui/controls/check_box.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/field_label.h"
#include "ui/controls/label.h"
#include "ui/dialog_form.h"
#include "win/imaging/bitmap.h"

namespace tessera::app {

struct PhysicalLayoutChoice {
    PhysicalDesk desk;
    bool onDesk = false;  // the whole-desktop style uses the desk
};

// What the dialog starts from: the monitors, their desk, the setting, and the picture
// whose fall it shows (may be empty) with the position it is placed by.
struct PhysicalLayoutStart {
    const TMyScreen& screen;
    PhysicalDesk desk;
    bool onDesk = false;
    const win::Bitmap& picture;
    ImagePosition position = ImagePosition::Default;
};

class TApp_PhysicalLayout : public ui::DialogForm {
public:
    explicit TApp_PhysicalLayout(PhysicalLayoutStart start);
    ~TApp_PhysicalLayout() override;

    // Shows the dialog modally over the application's window: the choice on OK.
    std::optional<PhysicalLayoutChoice> ShowModal();

    DeskEditor& Editor() { return editor_; }
    DeskCanvas& Canvas() { return canvas_; }
    ui::ComboBox& MonitorList() { return monitorList_; }
    ui::EditBox& Field(DeskField field);
    ui::Button& RestoreButton() { return restore_; }
    ui::CheckBox& UseCheck() { return use_; }
    // Where the picture lies on the desk now (none without a picture).
    std::optional<MmRect> PictureOnDesk() const;

    // Called once the dialog is up, before its message loop waits (tests drive it here).
    static std::function<void(TApp_PhysicalLayout&)> onShown;

private:
    struct FieldRow;
    bool FormCreate();
    bool CreateFields();
    void Layout() override;
    void FillFields();
    void FieldChanged(DeskField field);

    const TMyScreen& screen_;
    const win::Bitmap& picture_;
    ImagePosition position_;
    bool initialOnDesk_;
    DeskEditor editor_;
    win::Bitmap preview_;  // the picture, small enough to paint at every move
    DeskCanvas canvas_{L"Grid_Desk", this, editor_};
    ui::FieldLabel monitorLabel_{L"Label_Monitor", this};
    ui::ComboBox monitorList_{L"ComboBox_Monitor", this};
    std::vector<std::unique_ptr<FieldRow>> fields_;
    ui::Label hint_{L"Label_DeskHint", this};
    ui::Button restore_{L"Button_RestoreArrangement", this};
    ui::CheckBox use_{L"CheckBox_UsePhysical", this};
    ui::Button ok_{L"Button_OK", this};
    ui::Button cancel_{L"Button_Cancel", this};
    bool filling_ = false;  // the fields are being set from the desk
};

// Opens the dialog; the choice on OK.
std::optional<PhysicalLayoutChoice> ShowPhysicalLayout(PhysicalLayoutStart start);

}  // namespace tessera::app
