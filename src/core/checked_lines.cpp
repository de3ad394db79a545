/*
 * Frames stored lines with a trailing check and verifies it on reading. CheckedText computes SumOf
 * over the lines, then appends "[Check]" and "Sum=" with that value; CheckedLines splits the text
 * with TextLines, confirms the last two lines have that shape, recomputes the sum over the rest
 * and compares. SumOf hashes each line with its own LF, so whether a file uses CR LF or LF does
 * not change the result.
 */
#include "core/checked_lines.h"

#include "core/sets/display_configuration.h"
#include "core/sets/set_values.h"
#include "core/text/translation.h"

namespace tessera {
namespace {

constexpr std::wstring_view kCheckHeader = L"[Check]";
constexpr std::wstring_view kSumKey = L"Sum=";
// The Sum value must be exactly this many characters; a shorter or longer one counts as an
// incomplete text, not as a damaged one.
constexpr std::size_t kSumDigits = 16;

std::wstring SumOf(const std::vector<std::wstring>& lines) {
    std::uint64_t hash = Fnv1a64(L"");
    // Each line plus an LF is chained into the previous hash, so line boundaries count: ["ab",
    // "c"] and ["a", "bc"] give different sums.
    for (const std::wstring& line : lines) hash = Fnv1a64(line + L"\n", hash);
    return Hex64Text(hash);
}

}  // namespace

std::vector<std::wstring> TextLines(std::wstring_view text) {
    std::vector<std::wstring> lines;
    while (!text.empty()) {
        const std::size_t end = text.find(L'\n');
        std::wstring_view line = text.substr(0, end);
        if (line.ends_with(L'\r')) line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::wstring_view::npos) break;
        text.remove_prefix(end + 1);
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

std::wstring CheckedText(std::vector<std::wstring> lines) {
    const std::wstring sum = SumOf(lines);
    lines.emplace_back(kCheckHeader);
    lines.push_back(std::wstring(kSumKey) + sum);
    std::wstring text;
    for (const std::wstring& line : lines) text += line + L"\r\n";
    return text;
}

std::variant<std::vector<std::wstring>, std::wstring> CheckedLines(std::wstring_view text) {
    std::vector<std::wstring> lines = TextLines(text);
    const bool complete = lines.size() >= 2 && lines[lines.size() - 2] == kCheckHeader &&
                          lines.back().starts_with(kSumKey) &&
                          lines.back().size() == kSumKey.size() + kSumDigits;
    if (!complete) return Tr(L"最後まで書かれていません");
    const std::wstring sum = lines.back().substr(kSumKey.size());
    // The two check lines are removed before the sum is recomputed, as CheckedText computed it
    // before adding them.
    lines.resize(lines.size() - 2);
    if (sum != SumOf(lines)) return Tr(L"内容が壊れています");
    return lines;
}

}  // namespace tessera
