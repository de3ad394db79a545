#pragma once
// Helpers of the tests that drive the creation page: sample pictures, choosing in its
// lists and menus as the user does, and comparing bitmaps.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "app/create_page.h"
#include "app/set_page.h"
#include "support/scripted_dialogs.h"
#include "ui/control.h"
#include "ui/controls/combo_box.h"
#include "ui/preview.h"
#include "win/imaging/bitmap.h"

namespace tessera::testing {

// A picture whose every pixel differs from its neighbours (a colour per x and per y), so
// that a shifted or scaled copy is told apart. `seed` varies the colours.
win::Bitmap SamplePicture(int width, int height, int seed = 0);
// Writes the sample picture as BMP, JPEG or GIF by the path's extension.
void WriteSamplePicture(const std::wstring& path, int width, int height, int seed = 0);
// A picture to look at (screenshots): a landscape whose hue, 0 to 1, shifts the sky between
// evening and day.
void WriteLandscape(const std::wstring& path, int width, int height, double hue);

// Answers the next open dialog with these files, as a multi-select dialog returns them.
void AnswerOpenFiles(ScriptedDialogs& dialogs, const std::vector<std::wstring>& paths);
// Runs a command of the page as a menu does.
void RunCommand(app::TApp_TOOLWallpaperCreate& page, app::CreateCommand command);
// Makes the tab active as the user's click on it does.
void SelectTab(app::TApp_TOOLWallpaperCreate& page, int index);
// Selects the entry and tells the owner as a choice in the list does.
void ChooseInList(ui::Control& list, int index);
// Clicks the run-time entry of a menu.
void ClickEntry(app::TApp_TOOLWallpaperCreate& page, const ui::MenuItem& entry);
// The run-time entries of the sub-menu of a menu item of the page.
std::vector<ui::MenuItem*> SubMenuEntries(app::TApp_TOOLWallpaperCreate& page,
                                          const std::wstring& menuName,
                                          const std::wstring& itemName);
std::vector<std::wstring> CaptionsOf(const std::vector<ui::MenuItem*>& entries);
std::vector<std::wstring> ListEntries(const ui::ComboBox& list);
// Whether the entry shows a check mark.
bool Checked(const ui::MenuItem& entry);

// Waits, handling messages, until the condition holds (at most ten seconds): the
// clipboard tells its viewers one after the other, also through other processes.
bool Eventually(const std::function<bool()>& condition);

// The wallpapers the pages publish, as each publish ends: the pages set and apply on a
// thread of their own.
class PublishWatch {
public:
    explicit PublishWatch(app::MonitorFollow& follow);
    PublishWatch(const PublishWatch&) = delete;
    PublishWatch& operator=(const PublishWatch&) = delete;
    ~PublishWatch();
    // Waits, handling messages, until this many publishes have ended.
    bool WaitFor(std::size_t count) const;
    const std::vector<win::PublishResult>& Results() const { return results_; }

private:
    app::MonitorFollow& follow_;
    std::vector<win::PublishResult> results_;
};

// The point of the grid's client area that shows this pixel of its bitmap.
POINT PreviewPointOf(const ui::PreviewGrid& grid, Point pixel);
// The rectangles of the monitors in wallpaper-image coordinates.
std::vector<Rect> MonitorParts(const TMyScreen& screen);
// Makes the tab area this high, so that the previews above are large.
void SetTabAreaHeight(app::TApp_TOOLWallpaperCreate& page, int height);

// Whether both bitmaps have the same size and the same pixels in the rectangle (all of
// them when it is empty).
bool SamePixels(const win::Bitmap& a, const win::Bitmap& b, const Rect& area = {});
COLORREF PixelAt(const win::Bitmap& bitmap, int x, int y);
// The image file as the program reads it; an empty bitmap when it cannot be read.
win::Bitmap LoadedImage(const std::wstring& path);
// Answers the next save dialog with this name and filter entry (0: the dialog's own).
void AnswerSave(ScriptedDialogs& dialogs, const std::wstring& name, DWORD filterIndex = 0);
// Whether the selection page lists the file.
bool Listed(app::TApp_TOOLWallpaperSet& page, const std::wstring& path);

}  // namespace tessera::testing
