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
    // Colours may be system-colour references; nothing keeps the platform's colour.
    void SetTextColor(std::optional<Color> color);
    void SetBackgroundColor(std::optional<Color> color);

    std::function<void()> onClick;
    std::function<void()> onDoubleClick;

protected:
    bool OnCommand(UINT code) override;
    HBRUSH OnControlColor(HDC dc) override;

private:
    HBRUSH BrushOf(COLORREF color);

    std::optional<Color> textColor_;
    std::optional<Color> backgroundColor_;
    win::UniqueBrush brush_;
    COLORREF brushColor_ = 0;
};

}  // namespace tessera::ui
