/*
 * Supplies the user's display language from GetUserDefaultUILanguage, unless a
 * ScopedUiLanguageSource has installed another source.
 */
#include "win/text/ui_language.h"

namespace tessera::win {
namespace {

class SystemUiLanguage : public UiLanguageSource {
public:
    LANGID UserUiLanguage() const override { return GetUserDefaultUILanguage(); }
};

}  // namespace

LANGID UserUiLanguage() {
    static const SystemUiLanguage system;
    return Seam<const UiLanguageSource>::Current(system).UserUiLanguage();
}

}  // namespace tessera::win
