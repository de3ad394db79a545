/*
 * Holds the physical layout being edited: one PhysicalMonitor for each screen rectangle, plus the
 * index of the chosen one. Every move, field read and field write acts on that chosen monitor. The
 * constructor demands equal, non-empty lists, and Select accepts only indices in range, so
 * selected_ always indexes desk_. Moves clamp each coordinate to ±kMaxDeskMm, and field writes
 * outside their range are refused. RestoreWindowsArrangement recomputes every desk position from
 * the rectangles, screen sizes and bezels.
 */
#include "core/desk/desk_editor.h"

#include <algorithm>
#include <stdexcept>

namespace tessera {
namespace {

// Maps a field to the member it names, so Field and SetField share one switch. A value outside the
// enum throws.
double* FieldOf(PhysicalMonitor& m, DeskField field) {
    switch (field) {
        case DeskField::ScreenWidth: return &m.screen.width;
        case DeskField::ScreenHeight: return &m.screen.height;
        case DeskField::BezelLeft: return &m.bezel.left;
        case DeskField::BezelTop: return &m.bezel.top;
        case DeskField::BezelRight: return &m.bezel.right;
        case DeskField::BezelBottom: return &m.bezel.bottom;
        case DeskField::DeskX: return &m.desk.x;
        case DeskField::DeskY: return &m.desk.y;
    }
    throw std::invalid_argument("no such desk field");
}

bool ValidFor(DeskField field, double mm) {
    switch (field) {
        case DeskField::ScreenWidth:
        case DeskField::ScreenHeight: return IsValidScreenMm(mm);
        case DeskField::DeskX:
        case DeskField::DeskY: return IsValidDeskMm(mm);
        // All four bezel fields share one range.
        default: return IsValidBezelMm(mm);
    }
}

double ClampDesk(double mm) {
    return std::clamp(mm, -kMaxDeskMm, kMaxDeskMm);
}

}  // namespace

DeskEditor::DeskEditor(std::vector<Rect> monitors, PhysicalDesk desk)
    : monitors_(std::move(monitors)), desk_(std::move(desk)) {
    if (monitors_.size() != desk_.size() || desk_.empty())
        throw std::invalid_argument("DeskEditor: one description per monitor");
}

void DeskEditor::Select(int monitor) {
    if (monitor >= 0 && monitor < Count()) selected_ = monitor;
}

void DeskEditor::MoveSelectedBy(double dx, double dy) {
    // Adds to the current place and clamps through MoveSelectedTo, so repeated moves past the edge
    // stop at the range limit.
    const MmPoint at = desk_[static_cast<std::size_t>(selected_)].desk;
    MoveSelectedTo({at.x + dx, at.y + dy});
}

void DeskEditor::MoveSelectedTo(MmPoint place) {
    desk_[static_cast<std::size_t>(selected_)].desk = {ClampDesk(place.x), ClampDesk(place.y)};
}

double DeskEditor::Field(DeskField field) const {
    // Reads through a copy because FieldOf takes a non-const monitor.
    PhysicalMonitor copy = desk_[static_cast<std::size_t>(selected_)];
    return *FieldOf(copy, field);
}

bool DeskEditor::SetField(DeskField field, double mm) {
    if (!ValidFor(field, mm)) return false;
    *FieldOf(desk_[static_cast<std::size_t>(selected_)], field) = mm;
    return true;
}

void DeskEditor::RestoreWindowsArrangement() {
    std::vector<MmSize> screens;
    std::vector<Bezel> bezels;
    for (const PhysicalMonitor& m : desk_) {
        screens.push_back(m.screen);
        bezels.push_back(m.bezel);
    }
    const std::vector<MmPoint> places = WindowsArrangement(monitors_, screens, bezels);
    // Takes places[i] for every monitor, so the arrangement must return one point per monitor, in
    // desk_ order.
    for (std::size_t i = 0; i < desk_.size(); ++i) desk_[i].desk = places[i];
}

int DeskEditor::MonitorAt(MmPoint point) const {
    const auto holds = [&](int i) {
        const PhysicalMonitor& m = desk_[static_cast<std::size_t>(i)];
        // The frame widens the screen on each side. For example, a monitor at x 100 mm, 500 mm
        // wide, with 10 mm bezels holds x from 90 up to, but not including, 610.
        return point.x >= m.desk.x - m.bezel.left &&
               point.x < m.desk.x + m.screen.width + m.bezel.right &&
               point.y >= m.desk.y - m.bezel.top &&
               point.y < m.desk.y + m.screen.height + m.bezel.bottom;
    };
    // Where frames overlap, the chosen monitor wins; otherwise the lowest index that holds the
    // point is returned.
    if (holds(selected_)) return selected_;
    for (int i = 0; i < Count(); ++i) {
        if (holds(i)) return i;
    }
    return -1;
}

}  // namespace tessera
