#pragma once
// The slideshow's state as stored beside the settings file. Only the program writes it, so
// it is checked: a file cut short, changed or of another form is refused as a whole, and the
// slideshow then starts a new round instead of trusting part of it.
#include <string>
#include <string_view>
#include <variant>

#include "core/slideshow/slideshow_state.h"

namespace tessera {

std::wstring SlideshowStateText(const SlideshowState& state);

// The state, or why the text is none (Japanese, one line).
std::variant<SlideshowState, std::wstring> ParseSlideshowState(std::wstring_view text);

}  // namespace tessera
