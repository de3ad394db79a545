#pragma once
// The display language of the user's Windows, behind a seam: the default asks the system,
// tests install a fixed one to pretend an English or a Japanese system.
#include <windows.h>

#include "win/system/seam.h"

namespace tessera::win {

class UiLanguageSource {
public:
    virtual ~UiLanguageSource() = default;
    virtual LANGID UserUiLanguage() const = 0;
};

// The user's display language (GetUserDefaultUILanguage unless a test installed a source).
LANGID UserUiLanguage();

// Installs an implementation for its lifetime and restores the previous one.
using ScopedUiLanguageSource = Seam<const UiLanguageSource>::Scope;

}  // namespace tessera::win
