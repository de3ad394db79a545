#pragma once
// The status bar: one owner-drawn panel showing the hint of whatever is under the mouse,
// or, while long work runs, what it is doing; as high as a line of its font.
#include <windows.h>

#include <string>

#include "ui/component.h"
#include "win/system/handles.h"

namespace tessera::ui {

class StatusBar : public Component {
public:
    StatusBar(std::wstring name, Component* owner, HWND parent, UINT controlId);

    HWND Handle() const { return bar_.get(); }
    const std::wstring& Hint() const { return hint_; }
    void SetHint(const std::wstring& hint);
    // Stands in place of the hints while it is not empty.
    void SetActivity(const std::wstring& activity);
    // What lasts (the slideshow's state): shown while there is neither hint nor activity.
    void SetStanding(const std::wstring& standing);
    // What the panel shows.
    const std::wstring& Text() const {
        if (!activity_.empty()) return activity_;
        return hint_.empty() ? standing_ : hint_;
    }
    // As high as a line of its font, with its margins at the bar's DPI.
    void FitToFont();
    // The hint panel: one line, vertically centred, 2 pixels in, "&" shown as it is.
    void Draw(const DRAWITEMSTRUCT& draw) const;

private:
    win::UniqueWindow bar_;
    std::wstring hint_;
    std::wstring activity_;
    std::wstring standing_;
};

}  // namespace tessera::ui
