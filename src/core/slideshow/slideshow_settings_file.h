#pragma once
// The slideshow's settings as stored beside the settings file: a [Slideshow] section of
// values a person can read and change. A key that is missing keeps its default; a value of
// another form refuses the whole file, so that a slideshow never runs on half its settings.
#include <string>
#include <string_view>
#include <variant>

#include "core/slideshow/slideshow_settings.h"

namespace tessera {

std::wstring SlideshowSettingsText(const SlideshowSettings& settings);

// The settings, or why the text is none (Japanese, one line, for the user).
std::variant<SlideshowSettings, std::wstring> ParseSlideshowSettings(std::wstring_view text);

}  // namespace tessera
