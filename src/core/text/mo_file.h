#pragma once
// The compiled message catalogues of GNU gettext (.mo files), as msgfmt writes them from a
// translator's .po file: a table of original texts and one of their translations, both in
// UTF-8. The bytes are treated as hostile.
#include <optional>

#include "core/text/text_catalogue.h"
#include "core/text_encoding.h"

namespace tessera {

// The translations of a .mo file in either byte order: nothing when the bytes are no such
// file or a table or text lies outside them. The header entry (empty original) and empty
// translations are left out; of a plural entry the singular is the key and the first form
// the translation.
std::optional<TextCatalogue> ReadMoCatalogue(ByteView bytes, InterfaceLanguage language);

}  // namespace tessera
