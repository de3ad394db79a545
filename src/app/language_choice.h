#pragma once
// The interface's language as the user chooses it in the options menu of either page:
// Language = auto, ja or en in the settings file. The choice applies from the next start:
// every caption, menu, hint and measured layout of the running windows was made in the
// language of this start, and the texts are looked up on workers too, so the language of
// a running program stays as it started.
#include <functional>
#include <optional>

#include "core/ini_file.h"
#include "core/text/interface_language.h"

namespace tessera::app {

class LanguageChoice {
public:
    // Nothing: "auto", the user's display language decides.
    std::optional<InterfaceLanguage> Setting() const { return setting_; }

    void Load(TMyIniFile& file);
    // Writes the setting only once the user chose one, so that a settings file without
    // the key keeps following the system's language without a line of its own.
    void Save(TMyIniFile& file) const;

    // Keeps the user's choice. When it changes the language of the next start to another
    // than this start's, the user is told so in the language the next start shows.
    void Choose(std::optional<InterfaceLanguage> setting);

    // Called after a choice, so that both pages check the entry chosen.
    std::function<void()> onChanged;

private:
    std::optional<InterfaceLanguage> setting_;
    bool chosen_ = false;
};

}  // namespace tessera::app
