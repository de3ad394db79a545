#include "win/imaging/load_result.h"

namespace tessera::win {

// The format's name leads where it is known, so that the user sees what the file is.
std::wstring LoadFailureReason(const LoadResult& result) {
    const std::wstring format = result.format.empty() ? L"" : result.format + L" の";
    switch (result.status) {
        case LoadStatus::Loaded: return {};
        case LoadStatus::Missing: return L"ファイルが見つかりません";
        case LoadStatus::Unrecognised: return L"画像ファイルではないか、読み込めない形式です";
        case LoadStatus::NoDecoder:
            return format + L"画像です。Windows にこの形式のデコーダーがないため読み込めません";
        case LoadStatus::Unreadable: return format + L"画像が壊れているか、途中で切れています";
        case LoadStatus::TooLarge:
            return format + L"画像が大きすぎます (読み込めるのは一辺 65535 ピクセル、1 GB まで)";
    }
    return {};
}

}  // namespace tessera::win
