#pragma once
// The desk as the physical layout dialog edits it: the monitors' descriptions, the one
// chosen, and every change the dialog makes, each kept within the ranges a description
// is held to.
#include <vector>

#include "core/desk/physical_layout.h"
#include "core/geometry.h"

namespace tessera {

// Which part of a description a number field holds.
enum class DeskField {
    ScreenWidth,
    ScreenHeight,
    BezelLeft,
    BezelTop,
    BezelRight,
    BezelBottom,
    DeskX,
    DeskY
};
inline constexpr int kDeskFieldCount = 8;

class DeskEditor {
public:
    // `monitors` in screen coordinates, `desk` one entry each.
    DeskEditor(std::vector<Rect> monitors, PhysicalDesk desk);

    const PhysicalDesk& Desk() const { return desk_; }
    const std::vector<Rect>& Monitors() const { return monitors_; }
    int Count() const { return static_cast<int>(desk_.size()); }
    int Selected() const { return selected_; }
    void Select(int monitor);  // out of range: unchanged

    // Moves the chosen monitor; the place stays within the desk's range.
    void MoveSelectedBy(double dx, double dy);
    void MoveSelectedTo(MmPoint place);
    double Field(DeskField field) const;
    // False, and nothing changes, for a value out of the field's range.
    bool SetField(DeskField field, double mm);
    // Every monitor back where the Windows arrangement puts it, sizes and frames kept.
    void RestoreWindowsArrangement();

    // The monitor whose screen or frame holds the point, the chosen one first; -1.
    int MonitorAt(MmPoint point) const;

private:
    std::vector<Rect> monitors_;
    PhysicalDesk desk_;
    int selected_ = 0;
};

}  // namespace tessera
