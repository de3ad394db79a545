#pragma once
// A form shown as a modal dialog over the application's window: OK and Cancel (also Enter,
// Esc and the close box) answer it, the dialog keys move the focus, and a change of DPI lays
// it out again.
#include <functional>
#include <optional>

#include "ui/form.h"

namespace tessera::ui {

class DialogForm : public Form {
public:
    using Form::Form;

protected:
    // Shows the dialog with the focus on `focus`, calls `shown`, and runs the modal loop until
    // it is answered: Cancel ends it, OK only once `accept` takes the fields (it tells the user
    // what it refuses; the dialog stays open). True on an accepted OK. Hidden again after.
    bool RunModal(HWND focus, const std::function<void()>& shown,
                  const std::function<bool()>& accept = nullptr);
    void Finish(bool accepted) { answer_ = accepted; }
    // Places the controls for the dialog's DPI.
    virtual void Layout() = 0;

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDpiChanged(UINT dpi, const RECT* suggested) override;

private:
    void OnNextControl(WPARAM which, bool isWindow);

    std::optional<bool> answer_;
};

}  // namespace tessera::ui
