#pragma once
// The items of the creation page's menus that code reaches, each named by the row of its
// menu table (`.slot`). The main menu and the monitor image's pop-up menu use the same slot
// for the sub-menus both have, so that one loop fills both.
namespace tessera::app {

enum class CreateMenuSlot {
    Programs,        // the program entries
    ProgramRemoval,  // the entries that remove a program from the list
    CopyMonitor,     // an entry per monitor: copy its image
    SaveMonitor,     // an entry per monitor: save its image
    Apply,           // an entry per monitor: apply the image to it
    Style,
    Origin,
    Position,
    Color,
};

}  // namespace tessera::app
