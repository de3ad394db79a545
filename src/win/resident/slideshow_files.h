#pragma once
// The slideshow's two files beside the settings file (tessera.ini): the settings the user
// chose, "tessera.slideshow.ini", and where the slideshow stands, "tessera.slideshow.state".
// Both are written whole through a temporary file, so that a failed write never leaves a
// half file.
#include <optional>
#include <string>
#include <variant>

#include "core/slideshow/slideshow_settings.h"
#include "core/slideshow/slideshow_state.h"

namespace tessera::win {

std::wstring SlideshowSettingsPath(const std::wstring& settingsFile);
std::wstring SlideshowStatePath(const std::wstring& settingsFile);

// Nothing when there is no file (no slideshow was ever set up); else the settings or why
// they cannot be used (Japanese, one line).
std::optional<std::variant<SlideshowSettings, std::wstring>> ReadSlideshowSettings(
    const std::wstring& path);
bool WriteSlideshowSettings(const std::wstring& path, const SlideshowSettings& settings);

struct StoredState {
    SlideshowState state;  // a new one when the file is missing or damaged
    std::wstring refusal;  // why a file that exists was not used; empty when it was
};
StoredState ReadSlideshowState(const std::wstring& path);
bool WriteSlideshowState(const std::wstring& path, const SlideshowState& state);

}  // namespace tessera::win
