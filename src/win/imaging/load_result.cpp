/*
 * Turns a LoadResult into one translated sentence for the user, with a wording chosen per status.
 */
#include "win/imaging/load_result.h"
#include "core/text/translation.h"

namespace tessera::win {

// The format's name leads where it is known, so that the user sees what the file is.
std::wstring LoadFailureReason(const LoadResult& result) {
    // When the content was recognised, the wording with the %1 slot is used and the slot receives
    // the format name; otherwise the wording without it is used.
    const auto named = [&](const wchar_t* unknown, const wchar_t* known) {
        return result.format.empty() ? Tr(unknown) : Tr(known, result.format);
    };
    switch (result.status) {
        case LoadStatus::Loaded: return {};
        case LoadStatus::Missing: return Tr(L"ファイルが見つかりません");
        case LoadStatus::Unrecognised: return Tr(L"画像ファイルではないか、読み込めない形式です");
        case LoadStatus::NoDecoder:
            return named(
                TrLater(L"画像です。Windows にこの形式のデコーダーがないため読み込めません"),
                TrLater(L"%1 の画像です。Windows にこの形式のデコーダーがないため読み込めません"));
        case LoadStatus::Unreadable:
            return named(TrLater(L"画像が壊れているか、途中で切れています"),
                         TrLater(L"%1 の画像が壊れているか、途中で切れています"));
        case LoadStatus::TooLarge:
            return named(
                TrLater(L"画像が大きすぎます (読み込めるのは一辺 65535 ピクセル、1 GB まで)"),
                TrLater(L"%1 の画像が大きすぎます (読み込めるのは一辺 65535 ピクセル、1 GB まで)"));
    }
    // Reached only for a status outside the enumeration, which then gives no reason.
    return {};
}

}  // namespace tessera::win
