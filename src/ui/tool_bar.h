#pragma once
// A tool bar whose buttons point at actions: plain, check and drop-down buttons and
// separators. Button state follows the actions; tooltips show the hints and can be
// switched off. The images come from the program's artwork at the size drawn for the bar's
// DPI, and follow it when the DPI changes.
#include <windows.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "ui/action.h"
#include "ui/component.h"
#include "win/system/handles.h"

namespace tessera::ui {

enum class ToolButtonStyle { Button, Check, DropDown, Separator };

struct ToolButtonSpec {
    CommandId command;  // none for a separator
    ToolButtonStyle style = ToolButtonStyle::Button;
};

inline constexpr ToolButtonSpec kToolSeparator{.style = ToolButtonStyle::Separator};

// The images of the buttons: the artwork strips "<resource>_<size>" (win/imaging/artwork.h)
// of count images each, indexed by ActionSpec::imageIndex.
struct ImageStrip {
    const wchar_t* resource = nullptr;
    int count = 0;
};

class ToolBar : public Component {
public:
    ToolBar(std::wstring name, Component* owner, HWND parent, UINT controlId, ActionList& actions,
            std::span<const ToolButtonSpec> buttons, ImageStrip images = {});
    ~ToolBar() override;

    HWND Handle() const { return bar_.get(); }
    void Refresh();
    // Places a control on the bar after the last button, over a separator of its width
    // (96-DPI pixels); the control becomes a child of the bar and keeps its own visibility.
    bool HostControl(HWND control, int designWidth);
    // Images, buttons, separators and hosted controls at the bar's current DPI; the bar's
    // height follows its buttons. Runs again after the bar's font changes.
    void ApplyDpi();
    int ImageSize() const { return imageSize_; }
    bool PopupHints() const { return popupHints_; }
    void SetPopupHints(bool on);
    // The menu a drop-down button shows under itself.
    std::function<HMENU(const Action& action)> dropDownMenu;
    // The hint of the button under the mouse ("" when it leaves the buttons).
    std::function<void(const std::wstring&)> onHint;

    // Tool bar and tooltip notifications sent to the parent; true when handled.
    bool HandleNotify(const NMHDR& header, LRESULT& result);

private:
    struct Hosted {
        HWND control;
        int designWidth;
    };
    int Scale(int designPixels) const;
    void ApplyImages();
    void ApplySeparators();
    void ApplyButtonSize();
    bool PlaceHosted(std::size_t index, const Hosted& hosted);

    ActionList& actions_;
    int observer_ = 0;
    win::UniqueWindow bar_;
    ImageStrip strip_;
    win::UniqueImageList images_;
    win::UniqueImageList disabledImages_;
    int imageSize_ = 0;
    std::vector<int> separatorWidths_;  // 96-DPI width of each button that is a separator, else 0
    std::vector<Hosted> hosted_;
    bool popupHints_ = true;
};

}  // namespace tessera::ui
