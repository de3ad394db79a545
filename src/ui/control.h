#pragma once
// A thin wrapper around one child control that handles its own notifications: the parent
// window reflects WM_COMMAND, WM_NOTIFY, WM_DRAWITEM, WM_MEASUREITEM and WM_CTLCOLOR* to
// the wrapper of the control that sent them, and each wrapper turns them into typed
// callbacks. Every control is subclassed, so a wrapper also sees its own messages.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/geometry.h"
#include "ui/component.h"
#include "win/system/handles.h"

namespace tessera::ui {

enum class MouseButton { Left, Right, Middle };

// One owner-drawn item to paint, as the control reports it. The callback paints all of it
// (background, content and focus rectangle).
struct OwnerDrawItem {
    int index = -1;
    HDC dc = nullptr;
    RECT rect{};
    bool selected = false;
    bool focused = false;
    bool disabled = false;
    HFONT font = nullptr;  // the control's font
};

class Control : public Component {
public:
    Control(std::wstring name, Component* owner) : Component(std::move(name), owner) {}
    ~Control() override;

    HWND Handle() const { return window_.get(); }
    UINT Id() const;
    Rect Bounds() const;  // in the parent's client area
    void SetBounds(const Rect& bounds);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    bool Visible() const;
    void SetVisible(bool visible);
    void Focus();
    std::wstring Text() const;
    void SetText(const std::wstring& text);
    HFONT Font() const;
    UINT Dpi() const;
    int Scale(int designPixels) const;  // a 96-DPI length at the control's DPI
    // The size of one line of text in the control's font; with accessKeys "&" marks the
    // access key, else it is shown as it is.
    SIZE TextExtent(std::wstring_view text, bool accessKeys = false) const;
    // The width the control needs to show its whole text in its font at its DPI; controls
    // that show text override it. Layouts take widths from here, never from fixed numbers.
    virtual int IdealWidth() const;

    // The wrapper of a control window, or null for a window without one.
    static Control* FromHandle(HWND window);
    // Hands a message a parent received to the wrapper of the control that sent it; the
    // result when a wrapper handled it, nothing when the parent should handle it itself.
    static std::optional<LRESULT> Reflect(HWND parent, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    bool CreateControl(const wchar_t* className, const std::wstring& text, DWORD style,
                       DWORD exStyle, HWND parent, RECT bounds);
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // The control's own handling of a message seen by the subclass.
    LRESULT DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam);
    OwnerDrawItem DescribeItem(const DRAWITEMSTRUCT& draw) const;
    // Runs a callback that is set; whether one ran.
    static bool Invoke(const std::function<void()>& callback);

    // Reflected notifications; each returns whether the wrapper handled it.
    virtual bool OnCommand(UINT code);
    virtual bool OnNotify(const NMHDR& header, LRESULT& result);
    virtual bool OnDrawItem(const DRAWITEMSTRUCT& draw);
    virtual bool OnMeasureItem(MEASUREITEMSTRUCT& measure);
    // WM_CTLCOLOR*: sets the DC's colours and returns the background brush, or null.
    virtual HBRUSH OnControlColor(HDC dc);
    // The control's own messages, before the control handles them; nothing leaves a
    // message to the control.
    virtual std::optional<LRESULT> OnOwnMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static std::optional<LRESULT> ReflectCommand(WPARAM wParam, LPARAM lParam);
    static std::optional<LRESULT> ReflectNotify(LPARAM lParam);
    static std::optional<LRESULT> ReflectDrawItem(LPARAM lParam);
    static std::optional<LRESULT> ReflectMeasureItem(HWND parent, LPARAM lParam);
    static std::optional<LRESULT> ReflectControlColor(HWND parent, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR subclassId, DWORD_PTR self);
    void Destroy();
    void Unhook();

    win::UniqueWindow window_;
};

}  // namespace tessera::ui
