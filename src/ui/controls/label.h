#pragma once
// Static text that reports clicks, with an optional text colour and background of its own.
// Text is shown as it is ("&" is no prefix): labels show file names and sizes.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "core/color.h"
#include "ui/control.h"
#include "win/system/handles.h"

namespace tessera::ui {

enum class TextAlign { Left, Center };

class Label : public Control {
public:
    using Control::Control;
    bool Create(HWND parent, const std::wstring& text, RECT bounds,
                TextAlign align = TextAlign::Left);

    void SetAlignment(TextAlign align);
    int IdealWidth() const override { return TextExtent(Text()).cx; }
    // Colours may be system-colour references; nothing keeps the platform's colour.
    void SetTextColor(std::optional<Color> color);
    void SetBackgroundColor(std::optional<Color> color);
    // A link: the hand cursor and an underline while the mouse is over the label.
    void SetLinkStyle(bool on) { link_ = on; }
    bool Hot() const { return hot_; }

    std::function<void()> onClick;
    std::function<void()> onDoubleClick;

protected:
    bool OnCommand(UINT code) override;
    HBRUSH OnControlColor(HDC dc) override;
    std::optional<LRESULT> OnOwnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    HBRUSH BrushOf(COLORREF color);
    void SetHot(bool hot);

    std::optional<Color> textColor_;
    std::optional<Color> backgroundColor_;
    win::UniqueBrush brush_;
    COLORREF brushColor_ = 0;
    bool link_ = false;
    bool hot_ = false;
    HFONT plainFont_ = nullptr;  // the font the label was given (not owned)
    win::UniqueFont underlined_;
};

}  // namespace tessera::ui
