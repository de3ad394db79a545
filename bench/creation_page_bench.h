#pragma once
// What the benchmarks of the creation page share: a 24-megapixel photo made once with our
// own encoder, painting a window now, figures as best and median of several runs, save
// dialogs answered with one name, and the desktop settings a registration changes put
// back at the end.
#include <windows.h>

#include <commdlg.h>
#include <shlobj.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/create_page.h"
#include "core/codecs/jpeg_codec.h"
#include "core/pixels.h"
#include "win/desktop/registry.h"
#include "win/desktop/system_wallpaper.h"
#include "win/dialogs/dialog_seam.h"
#include "win/files/atomic_file.h"

namespace tessera::bench {

constexpr int kPhotoWidth = 6000;
constexpr int kPhotoHeight = 4000;

inline double Seconds() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

inline std::wstring TempFolder() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    return temp;
}

// Waves of colour with a fine ripple, so that the JPEG decodes as slowly as a photo.
inline void WritePhoto(const std::wstring& path) {
    PixelImage photo(kPhotoWidth, kPhotoHeight);
    const Bgr24View pixels = photo.View();
    for (int y = 0; y < kPhotoHeight; ++y) {
        for (int x = 0; x < kPhotoWidth; ++x) {
            std::uint8_t* p = pixels.At(x, y);
            const double ripple = 12.0 * std::sin(x * 0.9) * std::cos(y * 0.7);
            p[0] = static_cast<std::uint8_t>(128 + 100 * std::sin(x / 700.0) + ripple);
            p[1] = static_cast<std::uint8_t>(128 + 100 * std::cos(y / 500.0) + ripple);
            p[2] = static_cast<std::uint8_t>(128 + 100 * std::sin((x + y) / 900.0) - ripple);
        }
    }
    const auto jpeg = codecs::EncodeJpeg(pixels, 90);
    if (!jpeg || !win::WriteFileAtomically(path, jpeg->data(), jpeg->size())) {
        std::printf("cannot write the test photo\n");
        std::exit(1);
    }
}

// The photo named on the command line, else one in %TEMP% made when it is missing.
inline std::wstring BenchPhoto(int argc, wchar_t** argv) {
    const std::wstring photo = argc > 1 ? argv[1] : TempFolder() + L"tessera_bench_24mp.jpg";
    if (GetFileAttributesW(photo.c_str()) == INVALID_FILE_ATTRIBUTES) WritePhoto(photo);
    return photo;
}

// Paints the window now, as the first paint after a change does.
inline void PaintNow(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    GdiFlush();
}

// Handles messages until the creation page has composed and applied all it was asked to.
inline void WaitUntilSettled(app::TApp_TOOLWallpaperCreate& page) {
    while (!page.Settled()) {
        MSG message;
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// The photo in a new tab, read and composed; false when it cannot be read.
inline bool OpenPhoto(app::TApp_TOOLWallpaperCreate& page, const std::wstring& photo) {
    const int tabs = page.Tabs().Count();
    page.OpenImageFiles({photo});
    WaitUntilSettled(page);
    return page.Tabs().Count() > tabs;
}

// The machine may be busy with other work: every figure is the best and the median of
// several runs.
struct Timing {
    std::vector<double> runs;
    void Add(double seconds) { runs.push_back(seconds * 1e3); }
    double Median() {
        std::sort(runs.begin(), runs.end());
        return runs.empty() ? 0 : runs[runs.size() / 2];
    }
    void Print(const char* what) {
        std::sort(runs.begin(), runs.end());
        std::printf("  %-34s best %6.1f ms  median %6.1f ms\n", what, runs.front(),
                    runs[runs.size() / 2]);
    }
};

// The machine's load makes every figure slower; say how busy it was (Wine reads the
// host's /proc).
inline void PrintLoadAverage() {
    if (std::FILE* file = _wfopen(L"Z:\\proc\\loadavg", L"r")) {
        char line[128] = {};
        if (std::fgets(line, sizeof line, file)) std::printf("load average: %s", line);
        std::fclose(file);
    }
}

// Confirms every save dialog with one name and every open dialog with one file, so that
// the commands run without a person.
class FixedDialogAnswers : public win::DialogRunner {
public:
    FixedDialogAnswers(std::wstring save, std::wstring open = L"")
        : save_(std::move(save)), open_(std::move(open)) {}
    bool RunOpen(OPENFILENAMEW& record) override { return Answer(open_, record); }
    bool RunSave(OPENFILENAMEW& record) override { return Answer(save_, record); }
    std::optional<std::wstring> RunFolder(BROWSEINFOW&) override { return std::nullopt; }
    bool RunColor(CHOOSECOLORW&) override { return false; }

private:
    // A name in the buffer, ended by two zeros as a one-file multiple choice is.
    static bool Answer(const std::wstring& name, OPENFILENAMEW& record) {
        if (name.empty() || name.size() + 2 > record.nMaxFile) return false;
        std::copy(name.begin(), name.end(), record.lpstrFile);
        record.lpstrFile[name.size()] = L'\0';
        record.lpstrFile[name.size() + 1] = L'\0';
        record.nFileOffset = static_cast<WORD>(name.find_last_of(L'\\') + 1);
        return true;
    }

    std::wstring save_;
    std::wstring open_;
};

// The desktop values a registration writes, put back as they were.
class DesktopSettingsKeeper {
public:
    DesktopSettingsKeeper() : wallpaper_(win::GetWallpaperFileName()) {
        for (const wchar_t* name : kNames)
            values_.push_back(win::ReadRegString(HKEY_CURRENT_USER, win::kDesktopKey, name));
    }
    ~DesktopSettingsKeeper() {
        for (std::size_t i = 0; i < values_.size(); ++i) {
            if (values_[i])
                win::WriteRegString(HKEY_CURRENT_USER, win::kDesktopKey, kNames[i], *values_[i]);
        }
        SystemParametersInfoW(SPI_SETDESKWALLPAPER, 0, wallpaper_.data(), SPIF_UPDATEINIFILE);
    }
    DesktopSettingsKeeper(const DesktopSettingsKeeper&) = delete;
    DesktopSettingsKeeper& operator=(const DesktopSettingsKeeper&) = delete;

private:
    static constexpr const wchar_t* kNames[] = {L"TileWallpaper", L"WallpaperStyle",
                                                L"WallpaperOriginX", L"WallpaperOriginY"};
    std::wstring wallpaper_;
    std::vector<std::optional<std::wstring>> values_;
};

}  // namespace tessera::bench
