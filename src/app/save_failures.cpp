/*
 * Collects save failures as texts, each pair of path and error code only once per run, and either
 * shows the pending texts joined in one box or appends them to a registry value that the next
 * start shows and then deletes.
 */
#include "app/save_failures.h"

#include <windows.h>

#include <optional>

#include "win/desktop/registry.h"
#include "win/system/last_error.h"
#include "win/system/prompts.h"

namespace tessera::app {
namespace {

// Two carriage returns leave an empty line between texts; Joined puts it only between them, so a
// single text comes back unchanged.
constexpr wchar_t kSeparator[] = L"\r\r";

std::wstring Joined(const std::vector<std::wstring>& texts) {
    std::wstring joined;
    for (const std::wstring& text : texts) joined += (joined.empty() ? L"" : kSeparator) + text;
    return joined;
}

}  // namespace

std::wstring SaveFailures::Text(const std::wstring& what, const std::wstring& path,
                                const std::wstring& reason) {
    return Tr(L"%1を保存できませんでした\r%2\r%3", what, path, reason);
}

void SaveFailures::Add(const std::wstring& what, const std::wstring& path, unsigned long error) {
    // The key joins path and code, so the same path failing with another error is told again;
    // told_ is never cleared, so a text already shown or kept is not added twice.
    const std::wstring key = path + L"|" + std::to_wstring(error);
    if (!told_.insert(key).second) return;
    pending_.push_back(Text(what, path, win::SystemErrorText(error)));
}

void SaveFailures::ShowNow() {
    if (pending_.empty()) return;
    const std::wstring text = Joined(pending_);
    pending_.clear();
    win::ShowInfo(text);
}

// The registry refusing as well leaves nothing to tell it with: the failure is lost then.
void SaveFailures::KeepForNextStart() {
    if (pending_.empty()) return;
    try {
        std::vector<std::wstring> kept;
        // Any value kept earlier goes first, so failures from calls made before a start shows them
        // pile up in order.
        if (auto earlier = win::ReadRegString(HKEY_CURRENT_USER, key_, kValueName))
            kept.push_back(*earlier);
        kept.insert(kept.end(), pending_.begin(), pending_.end());
        if (win::CreateRegKey(HKEY_CURRENT_USER, key_))
            win::WriteRegString(HKEY_CURRENT_USER, key_, kValueName, Joined(kept));
    } catch (const win::RegistryError&) {
    }
    pending_.clear();
}

void SaveFailures::ShowFromLastSession() {
    std::optional<std::wstring> kept;
    try {
        kept = win::ReadRegString(HKEY_CURRENT_USER, key_, kValueName);
    } catch (const win::RegistryError&) {
    }
    // The value goes even when reading it failed, so what was kept is shown at most once.
    win::DeleteRegValue(HKEY_CURRENT_USER, key_, kValueName);
    if (kept && !kept->empty()) win::ShowInfo(Tr(kLastSessionIntro) + kSeparator + *kept);
}

}  // namespace tessera::app
