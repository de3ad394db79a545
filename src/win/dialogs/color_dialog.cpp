/*
 * Shows the system colour dialog through the dialog seam. It starts from the current colour and
 * keeps the custom colours between showings.
 */
#include "win/dialogs/color_dialog.h"

#include "win/dialogs/dialog_seam.h"
#include "win/imaging/bitmap.h"
#include "win/system/prompts.h"

namespace tessera::win {

TMyColorDialog::TMyColorDialog() {
    // Every custom colour starts white.
    customColors.fill(RGB(255, 255, 255));
}

bool TMyColorDialog::Execute(HWND owner) {
    CHOOSECOLORW record{};
    record.lStructSize = sizeof record;
    record.hwndOwner = owner ? owner : ApplicationWindow();
    // A system-colour reference is resolved, so the dialog opens on its current RGB value.
    record.rgbResult = ResolveColor(color);
    record.lpCustColors = customColors.data();
    record.Flags = CC_RGBINIT | CC_FULLOPEN | CC_ANYCOLOR;
    if (!CurrentDialogRunner().RunColor(record)) return false;
    // Only the low 24 bits are kept, so the result is plain RGB.
    color = record.rgbResult & 0xFFFFFF;
    return true;
}

}  // namespace tessera::win
