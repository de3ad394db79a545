#pragma once
// The command lines of the slideshow: setting it up, stopping it, stepping it and the
// commands without arguments. Bad input throws CliError with the usage exit code.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_arguments.h"
#include "core/slideshow/slideshow_settings.h"

namespace tessera::cli {

// What "slideshow" states; an option it leaves out is nothing.
struct SlideshowSetup {
    std::vector<std::wstring> sources;  // --from, in order
    std::optional<std::int64_t> every;
    std::optional<std::vector<int>> at;
    std::optional<PictureOrder> order;
    std::optional<MonitorMode> monitors;
    std::optional<DisplayStyle> style;
    std::optional<ImagePosition> position;
    std::optional<Color> background;
    bool physical = false;
};

struct SlideshowCommand {
    bool stop = false;  // --stop, alone
    SlideshowSetup setup;
};

// tessera-cli slideshow [--from SOURCE]... [--every DURATION] [--at HH:MM[,HH:MM...]]
//   [--order sequential|shuffle] [--monitors each|same|span|one] [--style S] [--position P]
//   [--background COLOR] [--physical] | --stop
SlideshowCommand ParseSlideshow(const std::vector<std::wstring>& args);

// The settings a setup makes: its choices over the defaults, running. The hotkeys, the
// notification-area icon and the start at logon belong to the dialog and stay as stored.
SlideshowSettings SettingsOf(const SlideshowSetup& setup, const SlideshowSettings& stored);

// tessera-cli next|previous [--monitor N]: the monitor as an index from 0; -1 without one.
int ParseStep(std::wstring_view command, const std::vector<std::wstring>& args);

// pause, resume, status and watch take no arguments.
void ParseNoArguments(std::wstring_view command, const std::vector<std::wstring>& args);

}  // namespace tessera::cli
