#pragma once
// What a command line asks the running resident and what it answers, as they travel in
// WM_COPYDATA: a request goes to the resident's window with the asker's reply window, and
// the answer comes back to that window, at once or when the work is done.
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace tessera::win {

struct ResidentRequest {
    // "next", "previous", "pause", "resume", "status", "stop", "reload" or "quit".
    std::wstring command;
    int monitor = -1;  // an index from 0; -1: as the mode says
    friend bool operator==(const ResidentRequest&, const ResidentRequest&) = default;
};

struct ResidentAnswer {
    int exitCode = 0;   // as tessera-cli's
    std::wstring text;  // for the console, lines ended by "\n"
    friend bool operator==(const ResidentAnswer&, const ResidentAnswer&) = default;
};

// The tags of the two kinds of WM_COPYDATA; any other data is refused.
inline constexpr ULONG_PTR kResidentRequestTag = 0x54535251;  // "TSRQ"
inline constexpr ULONG_PTR kResidentAnswerTag = 0x54534E41;   // "TSNA"
// What the resident's window answers WM_COPYDATA with when it took the request.
inline constexpr LRESULT kRequestTaken = 1;
// A request or an answer is at most this long; anything longer is refused unread.
inline constexpr std::size_t kMaxMessageChars = 64 * 1024;

std::wstring RequestText(const ResidentRequest& request);
std::optional<ResidentRequest> ParseRequest(std::wstring_view text);
std::wstring AnswerText(const ResidentAnswer& answer);
std::optional<ResidentAnswer> ParseAnswer(std::wstring_view text);

// The text of a WM_COPYDATA of this tag, or nothing (another tag, too long, odd size). The
// data belongs to another process: it is copied, and read only within its bounds.
std::optional<std::wstring> CopyDataText(const COPYDATASTRUCT& data, ULONG_PTR tag);

}  // namespace tessera::win
