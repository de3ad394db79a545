// tessera-cli's slideshow commands: through the resident when it runs, else on the stored
// files in this process, with the same answers either way.
#include <windows.h>

#include "cli/cli_commands.h"
#include "cli/cli_settings.h"
#include "cli/console_output.h"
#include "core/text/translation.h"
#include "resident/slideshow_actions.h"
#include "resident/slideshow_commands.h"
#include "win/files/file_kind.h"
#include "win/files/full_path.h"
#include "win/system/program_identity.h"

namespace tessera::cli {
namespace {

int Tell(const win::ResidentAnswer& answer) {
    WriteOut(answer.out);
    std::wstring_view error = answer.error;
    while (!error.empty()) {
        const std::size_t end = error.find(L'\n');
        WriteError(L"tessera-cli: " + std::wstring(error.substr(0, end)) + L"\n");
        error.remove_prefix(end == std::wstring_view::npos ? error.size() : end + 1);
    }
    return answer.exitCode;
}

resident::SlideshowCommands Commands() {
    return {SettingsFileName(), win::ProgramPath()};
}

// The resident reads the sources from another folder: they are stored as full paths, and
// one that is neither a folder nor a file is refused now rather than at every change.
std::vector<std::wstring> CheckedSources(const std::vector<std::wstring>& sources) {
    std::vector<std::wstring> full;
    for (const std::wstring& source : sources) {
        full.push_back(win::FullPath(source));
        if (!win::IsFolder(full.back()) && !win::IsFile(full.back()))
            throw CliError(Tr(L"フォルダーもファイルも見つかりません: %1", source), kExitFailed);
    }
    return full;
}

int SetUp(const SlideshowSetup& setup) {
    SlideshowSettings settings = SettingsOf(
        setup, resident::StoredSettings(SettingsFileName()).value_or(SlideshowSettings{}));
    settings.sources = CheckedSources(settings.sources);
    return Tell(Commands().SetUp(settings));
}

}  // namespace

int RunSlideshow(const SlideshowCommand& command) {
    return command.stop ? Tell(Commands().Stop()) : SetUp(command.setup);
}

int RunStep(SlideshowRequest::Kind kind, int monitor) {
    return Tell(Commands().Step({kind, monitor}));
}

int RunPause(bool pause) {
    return Tell(Commands().Pause(pause));
}

int RunStatus() {
    return Tell(Commands().Status());
}

}  // namespace tessera::cli
