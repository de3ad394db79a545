#pragma once
// What reading a picture gave: success, or why it failed, for a message to the user.
#include <string>

namespace tessera::win {

enum class LoadStatus { Loaded, Missing, Unrecognised, NoDecoder, Unreadable, TooLarge };

struct LoadResult {
    LoadStatus status = LoadStatus::Loaded;
    std::wstring format;         // the format's name, when the content was recognised
    bool composedAlpha = false;  // transparency was composed onto the background colour
    explicit operator bool() const { return status == LoadStatus::Loaded; }
};

// Why a picture could not be read, in one line; empty for a loaded one.
std::wstring LoadFailureReason(const LoadResult& result);

}  // namespace tessera::win
