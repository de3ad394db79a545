/*
 * Converts requests and answers to and from the two-line text carried in WM_COPYDATA: the first
 * line holds the command or the exit code, and the rest holds the monitor index or the console
 * text. ParseRequest and ParseAnswer accept only the shapes RequestText and AnswerText write, with
 * a known command and a small number. CopyDataText checks a received block's tag and size before
 * copying it out.
 */
#include "win/resident/resident_request.h"

#include <algorithm>
#include <array>

namespace tessera::win {
namespace {

constexpr std::array<std::wstring_view, 8> kCommands = {
    L"next", L"previous", L"pause", L"resume", L"status", L"stop", L"reload", L"quit"};

// A decimal number without sign of at most four digits, or "-1".
std::optional<int> SmallNumber(std::wstring_view text) {
    // -1 is tested before the length and digit checks, which allow no sign: "0042" gives 42, while
    // "12345" and "+1" fail. Four digits cap the value at 9999, so the sum cannot overflow.
    if (text == L"-1") return -1;
    if (text.empty() || text.size() > 4) return std::nullopt;
    int value = 0;
    for (wchar_t c : text) {
        if (c < L'0' || c > L'9') return std::nullopt;
        value = value * 10 + (c - L'0');
    }
    return value;
}

}  // namespace

std::wstring RequestText(const ResidentRequest& request) {
    return request.command + L"\n" + std::to_wstring(request.monitor);
}

std::optional<ResidentRequest> ParseRequest(std::wstring_view text) {
    const std::size_t line = text.find(L'\n');
    if (line == std::wstring_view::npos) return std::nullopt;
    const std::wstring_view command = text.substr(0, line);
    const auto monitor = SmallNumber(text.substr(line + 1));
    const bool known = std::find(kCommands.begin(), kCommands.end(), command) != kCommands.end();
    if (!known || !monitor) return std::nullopt;
    return ResidentRequest{std::wstring(command), *monitor};
}

std::wstring AnswerText(const ResidentAnswer& answer) {
    return std::to_wstring(answer.exitCode) + L"\n" + answer.text;
}

std::optional<ResidentAnswer> ParseAnswer(std::wstring_view text) {
    const std::size_t line = text.find(L'\n');
    if (line == std::wstring_view::npos) return std::nullopt;
    const auto code = SmallNumber(text.substr(0, line));
    // -1, the only negative value SmallNumber yields, is refused as an exit code; everything after
    // the first newline is the text, newlines included.
    if (!code || *code < 0) return std::nullopt;
    return ResidentAnswer{*code, std::wstring(text.substr(line + 1))};
}

std::optional<std::wstring> CopyDataText(const COPYDATASTRUCT& data, ULONG_PTR tag) {
    if (data.dwData != tag || data.cbData % sizeof(wchar_t) != 0 ||
        data.cbData > kMaxMessageChars * sizeof(wchar_t) || (data.cbData && !data.lpData))
        return std::nullopt;
    const auto* chars = static_cast<const wchar_t*>(data.lpData);
    return std::wstring(chars, chars + data.cbData / sizeof(wchar_t));
}

}  // namespace tessera::win
