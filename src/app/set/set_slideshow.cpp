// The selection page's slideshow commands: started over the page's list, stopped, stepped
// and set up in the dialog; the status bar shows what runs, asked after every command and
// whenever the page is shown again.
#include "app/set/set_tables.h"
#include "app/set_page.h"

namespace tessera::app {

void TApp_TOOLWallpaperSet::BindSlideshow() {
    using enum SetCommand;
    ActionFor(SlideshowStart).onExecute = [this] { slideshow_.Start(entries_); };
    ActionFor(SlideshowStop).onExecute = [this] { slideshow_.Stop(); };
    ActionFor(SlideshowNext).onExecute = [this] { slideshow_.Step(SlideshowRequest::Kind::Next); };
    ActionFor(SlideshowPrevious).onExecute = [this] {
        slideshow_.Step(SlideshowRequest::Kind::Previous);
    };
    ActionFor(SlideshowSettings).onExecute = [this] { slideshow_.ShowSettings(); };
    // One request at a time: the commands wait while one runs, and a list needs pictures.
    for (SetCommand command : {SlideshowStop, SlideshowNext, SlideshowPrevious, SlideshowSettings})
        ActionFor(command).onUpdate = [this](ui::Action& action) {
            action.SetEnabled(!slideshow_.Busy());
        };
    ActionFor(SlideshowStart).onUpdate = [this](ui::Action& action) {
        action.SetEnabled(!slideshow_.Busy() && entries_.Count() > 0);
    };
    slideshow_.onStatus = [this](const std::wstring& status) {
        if (Status()) Status()->SetStanding(status);
    };
    slideshow_.Refresh();
}

}  // namespace tessera::app
