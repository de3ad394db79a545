#include "win/resident/resident_request.h"

#include <algorithm>
#include <array>

namespace tessera::win {
namespace {

constexpr std::array<std::wstring_view, 11> kCommands = {
    L"next",    L"previous", L"pause",  L"resume", L"status", L"start",
    L"restart", L"stop",     L"reload", L"follow", L"quit"};

// A decimal number without sign of at most `digits` digits, or "-1".
std::optional<int> SmallNumber(std::wstring_view text, std::size_t digits = 4) {
    if (text == L"-1") return -1;
    if (text.empty() || text.size() > digits) return std::nullopt;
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

// The exit code, the length of the output, then the output and the error output.
std::wstring AnswerText(const ResidentAnswer& answer) {
    return std::to_wstring(answer.exitCode) + L"\n" + std::to_wstring(answer.out.size()) + L"\n" +
           answer.out + answer.error;
}

std::optional<ResidentAnswer> ParseAnswer(std::wstring_view text) {
    const std::size_t first = text.find(L'\n');
    if (first == std::wstring_view::npos) return std::nullopt;
    const std::size_t second = text.find(L'\n', first + 1);
    if (second == std::wstring_view::npos) return std::nullopt;
    const auto code = SmallNumber(text.substr(0, first));
    const auto outLength = SmallNumber(text.substr(first + 1, second - first - 1), 5);
    const std::wstring_view rest = text.substr(second + 1);
    if (!code || *code < 0 || !outLength || *outLength < 0 ||
        static_cast<std::size_t>(*outLength) > rest.size())
        return std::nullopt;
    return ResidentAnswer{*code, std::wstring(rest.substr(0, *outLength)),
                          std::wstring(rest.substr(*outLength))};
}

std::optional<std::wstring> CopyDataText(const COPYDATASTRUCT& data, ULONG_PTR tag) {
    if (data.dwData != tag || data.cbData % sizeof(wchar_t) != 0 ||
        data.cbData > kMaxMessageChars * sizeof(wchar_t) || (data.cbData && !data.lpData))
        return std::nullopt;
    const auto* chars = static_cast<const wchar_t*>(data.lpData);
    return std::wstring(chars, chars + data.cbData / sizeof(wchar_t));
}

}  // namespace tessera::win
