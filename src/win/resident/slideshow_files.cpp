#include "win/resident/slideshow_files.h"

#include "core/file_names.h"
#include "core/slideshow/slideshow_settings_file.h"
#include "core/slideshow/slideshow_state_file.h"
#include "win/files/file_kind.h"
#include "win/text/text_file.h"

namespace tessera::win {
namespace {

// UTF-8 with its signature: a person who opens the settings in an editor keeps the encoding.
constexpr TextEncoding kEncoding = teUtf8Bom;

}  // namespace

std::wstring SlideshowSettingsPath(const std::wstring& settingsFile) {
    return ChangeFileExtension(settingsFile, L".slideshow.ini");
}

std::wstring SlideshowStatePath(const std::wstring& settingsFile) {
    return ChangeFileExtension(settingsFile, L".slideshow.state");
}

std::optional<std::variant<SlideshowSettings, std::wstring>> ReadSlideshowSettings(
    const std::wstring& path) {
    if (!IsFile(path)) return std::nullopt;
    TextEncoding encoding = teAuto;
    return ParseSlideshowSettings(ReadTextFile(path, encoding));
}

bool WriteSlideshowSettings(const std::wstring& path, const SlideshowSettings& settings) {
    return WriteTextFile(path, SlideshowSettingsText(settings), kEncoding);
}

// A damaged state starts a new round: the bag and the history are lost, nothing else.
StoredState ReadSlideshowState(const std::wstring& path) {
    if (!IsFile(path)) return {};
    TextEncoding encoding = teAuto;
    auto read = ParseSlideshowState(ReadTextFile(path, encoding));
    if (auto* refusal = std::get_if<std::wstring>(&read)) return {{}, std::move(*refusal)};
    return {std::move(std::get<SlideshowState>(read)), {}};
}

bool WriteSlideshowState(const std::wstring& path, const SlideshowState& state) {
    return WriteTextFile(path, SlideshowStateText(state), kEncoding);
}

}  // namespace tessera::win
