#pragma once
// Marks a text of a table that is looked up with Tr (core/text/translation.h) where it is
// shown, so that the catalogue's tools find it: {.caption = TrLater(L"画像タブを閉じる(&C)")}.
// On its own, so that headers below the lookup (the string list the settings file is read
// into) can mark their texts too.

namespace tessera {

constexpr const wchar_t* TrLater(const wchar_t* japanese) {
    return japanese;
}

}  // namespace tessera
