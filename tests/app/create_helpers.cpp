/*
 * Helpers for the tests of the creation page. RunCommand, SelectTab, ChooseInList and ClickEntry
 * send the same WM_COMMAND or WM_NOTIFY messages the menus and controls send, then call
 * SettleCreationPage so the page has reacted before the test looks. Eventually polls a condition
 * for up to ten seconds and handles messages meanwhile, and PublishWatch is built on it. The pixel
 * helpers call GdiFlush before they read a bitmap's memory directly. The remaining helpers make
 * sample pictures and compute the positions used by the preview and monitor checks.
 */
#include "app/create_helpers.h"

#include "app/app_fixture.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/file_names.h"
#include "core/zoom.h"
#include "support/menu_items.h"
#include "support/windows_helpers.h"
#include "win/desktop/monitors.h"
#include "win/imaging/image_files.h"

namespace tessera::testing {

win::Bitmap SamplePicture(int width, int height, int seed) {
    win::Bitmap bitmap(width, height);
    const Bgr24View pixels = bitmap.Pixels();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = pixels.At(x, y);
            // The byte casts wrap modulo 256. With seed 0, pixel (2,3) gets blue 14, green 33 and
            // red (2+3)*3+60 = 75.
            p[0] = static_cast<std::uint8_t>(x * 7 + seed * 40);
            p[1] = static_cast<std::uint8_t>(y * 11 + seed * 80);
            p[2] = static_cast<std::uint8_t>((x + y) * 3 + 60);
        }
    }
    return bitmap;
}

void WriteSamplePicture(const std::wstring& path, int width, int height, int seed) {
    ASSERT_TRUE(win::SaveImageFile(SamplePicture(width, height, seed), path));
}

// A sky that darkens upwards over hills, with a sun.
void WriteLandscape(const std::wstring& path, int width, int height, double hue) {
    win::Bitmap picture(width, height);
    const Bgr24View pixels = picture.Pixels();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double u = static_cast<double>(x) / width;
            const double v = static_cast<double>(y) / height;
            // The hill line lies between about 0.49 and 0.75 of the height. The sun is a disc of
            // radius 0.07 around (0.7, 0.3), in fractions of width and height.
            const double hill = 0.62 + 0.08 * std::sin(u * 7.0 + hue) + 0.05 * std::sin(u * 17.0);
            const double sun = std::hypot(u - 0.7, v - 0.3);
            double r = 40 + 200 * v * (1 - hue) + 30 * hue, g = 70 + 120 * v,
                   b = 170 + 80 * hue - 60 * v;
            if (sun < 0.07) r = 255, g = 230, b = 120;
            // The later test wins, so the hills cover the sun where both apply.
            if (v > hill) r = 40 + 30 * hue, g = 110 + 60 * (v - hill), b = 50;
            std::uint8_t* p = pixels.At(x, y);
            // Clamping keeps each channel within 0..255 before the cast; otherwise it would wrap.
            p[0] = static_cast<std::uint8_t>(std::clamp(b, 0.0, 255.0));
            p[1] = static_cast<std::uint8_t>(std::clamp(g, 0.0, 255.0));
            p[2] = static_cast<std::uint8_t>(std::clamp(r, 0.0, 255.0));
        }
    }
    ASSERT_TRUE(win::SaveImageFile(picture, path));
}

// One file comes back as its full path; several as the folder followed by the names.
void AnswerOpenFiles(ScriptedDialogs& dialogs, const std::vector<std::wstring>& paths) {
    std::wstring buffer;
    if (paths.size() == 1) {
        buffer = paths.front();
    } else {
        // Several files give the folder of the first path, a NUL, and then each file name followed
        // by a NUL. The folder comes from the first path alone, so all paths are expected to share
        // it.
        buffer = std::wstring(SplitPath(paths.front()).folder) + L'\0';
        for (const std::wstring& path : paths) buffer += ExtractFileName(path) + L'\0';
    }
    dialogs.Answer({.confirm = true, .fileBuffer = buffer});
}

void RunCommand(app::TApp_TOOLWallpaperCreate& page, app::CreateCommand command) {
    // A notification code of 0 in the high word is what a menu sends.
    SendMessageW(page.Handle(), WM_COMMAND, MAKEWPARAM(page.ActionFor(command).Id(), 0), 0);
    SettleCreationPage();
}

void SelectTab(app::TApp_TOOLWallpaperCreate& page, int index) {
    const ui::TabControl& tabs = page.Tabs().PageControl();
    SendMessageW(tabs.Handle(), TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
    // TCM_SETCURSEL sends no notification of its own, so the TCN_SELCHANGE the tab control's
    // parent expects is sent here by hand.
    NMHDR change{tabs.Handle(), tabs.Id(), static_cast<UINT>(TCN_SELCHANGE)};
    SendMessageW(GetParent(tabs.Handle()), WM_NOTIFY, change.idFrom,
                 reinterpret_cast<LPARAM>(&change));
    SettleCreationPage();
}

void ChooseInList(ui::Control& list, int index) {
    // CB_SETCURSEL does not send CBN_SELCHANGE either, so the owner is told by hand.
    SendMessageW(list.Handle(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageW(GetParent(list.Handle()), WM_COMMAND, MAKEWPARAM(list.Id(), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list.Handle()));
    SettleCreationPage();
}

void ClickEntry(app::TApp_TOOLWallpaperCreate& page, const ui::MenuItem& entry) {
    SendMessageW(page.Handle(), WM_COMMAND, MAKEWPARAM(entry.id, 0), 0);
    SettleCreationPage();
}

std::vector<ui::MenuItem*> SubMenuEntries(app::TApp_TOOLWallpaperCreate& page,
                                          const std::wstring& menuName,
                                          const std::wstring& itemName) {
    auto* menu = dynamic_cast<ui::Menu*>(page.FindInTree(menuName));
    if (!menu) return {};
    // An empty item name takes the entries of the menu's own top level.
    return menu->Entries(itemName.empty() ? menu->Handle() : SubMenuNamed(*menu, itemName));
}

std::vector<std::wstring> CaptionsOf(const std::vector<ui::MenuItem*>& entries) {
    std::vector<std::wstring> captions;
    for (const ui::MenuItem* entry : entries) captions.push_back(entry->Caption());
    return captions;
}

std::vector<std::wstring> ListEntries(const ui::ComboBox& list) {
    std::vector<std::wstring> entries;
    for (int i = 0; i < list.Count(); ++i) entries.push_back(list.ItemText(i));
    return entries;
}

bool Checked(const ui::MenuItem& entry) {
    return entry.menu->EntryChecked(entry);
}

bool Eventually(const std::function<bool()>& condition) {
    const DWORD deadline = GetTickCount() + 10000;
    while (!condition()) {
        // The signed difference still holds when GetTickCount wraps around. With the deadline at
        // 0x10 and the count at 0xFFFFFFF0, the difference is -0x20, so the wait goes on.
        if (static_cast<LONG>(GetTickCount() - deadline) > 0) return false;
        // Sleeps at most 50 ms but wakes as soon as input arrives, then handles it.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        PumpMessages();
    }
    return true;
}

PublishWatch::PublishWatch(app::MonitorFollow& follow) : follow_(follow) {
    // The callback captures this. The destructor clears it, so no publish can reach a destroyed
    // watch, and only one watch can hold the hook at a time.
    follow_.onPublished = [this](const win::PublishResult& result) { results_.push_back(result); };
}

PublishWatch::~PublishWatch() {
    follow_.onPublished = nullptr;
}

bool PublishWatch::WaitFor(std::size_t count) const {
    // A count of 0 holds at once.
    return Eventually([&] { return results_.size() >= count; });
}

POINT PreviewPointOf(const ui::PreviewGrid& grid, Point pixel) {
    const ImageBounds image = grid.Image();
    const Size bitmap = grid.BitmapSize();
    // The preview centres the fitted bitmap in the image bounds, and the scale follows from the
    // widths. With a fitted width of 400 for a bitmap 200 wide, the scale is 2, and pixel x 3
    // lands (3 + 0.5) * 2 = 7 points right of the picture's left edge: its centre.
    const Size shown = FitSizeOf(bitmap, {image.width, image.height});
    const double scale = static_cast<double>(shown.width) / bitmap.width;
    return {
        image.left + (image.width - shown.width) / 2 + static_cast<LONG>((pixel.x + 0.5) * scale),
        image.top + (image.height - shown.height) / 2 + static_cast<LONG>((pixel.y + 0.5) * scale)};
}

std::vector<Rect> MonitorParts(const TMyScreen& screen) {
    std::vector<Rect> parts;
    for (const TMyMonitor& monitor : screen.MonitorList())
        parts.push_back(ScreenToWallpaperImage(monitor.BoundsRect(), screen));
    return parts;
}

void SetTabAreaHeight(app::TApp_TOOLWallpaperCreate& page, int height) {
    const Rect area = page.Tabs().Area().Bounds();
    // Only the height changes; the width stays. Arrange then lays the page out again for the new
    // height.
    SetWindowPos(page.Tabs().Area().Handle(), nullptr, 0, 0, area.Width(), height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    page.Arrange();
}

bool SamePixels(const win::Bitmap& a, const win::Bitmap& b, const Rect& area) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    // GDI may still have drawing queued. Flushing makes it reach the DIB's memory before the bytes
    // are compared.
    GdiFlush();
    const Rect r = area.Empty() ? Rect{0, 0, a.Width(), a.Height()} : area;
    const Bgr24View pa = a.Pixels();
    const Bgr24View pb = b.Pixels();
    for (int y = r.top; y < r.bottom; ++y) {
        // Three bytes per pixel, so each row compares Width() * 3 bytes starting at the area's
        // left column.
        if (std::memcmp(pa.At(r.left, y), pb.At(r.left, y),
                        static_cast<std::size_t>(r.Width()) * 3))
            return false;
    }
    return true;
}

COLORREF PixelAt(const win::Bitmap& bitmap, int x, int y) {
    GdiFlush();
    const std::uint8_t* p = bitmap.Pixels().At(x, y);
    // The bytes are stored blue, green, red; RGB takes them in the opposite order.
    return RGB(p[2], p[1], p[0]);
}

win::Bitmap LoadedImage(const std::wstring& path) {
    win::Bitmap image;
    // The load's result is not checked; a file that cannot be read leaves the default bitmap.
    win::LoadImageFile(image, path);
    return image;
}

void AnswerSave(ScriptedDialogs& dialogs, const std::wstring& name, DWORD filterIndex) {
    dialogs.Answer({.confirm = true, .fileBuffer = name, .filterIndex = filterIndex});
}

// A written file joins the list once the window's thread is idle.
bool Listed(app::TApp_TOOLWallpaperSet& page, const std::wstring& path) {
    // Handles this thread's pending messages first, so a listing they carry has reached the page
    // before the lookup.
    PumpMessages();
    return page.ImageEntries().IndexOf(path) >= 0;
}

}  // namespace tessera::testing
