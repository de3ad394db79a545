#pragma once
// Files the program could not save. Each failure is told once: in a message box when one
// can wait for the user, otherwise (at the end of the Windows session) kept in the
// registry and told at the next start.
#include <set>
#include <string>
#include <vector>

#include "core/text/translation.h"

namespace tessera::app {

class SaveFailures {
public:
    static constexpr wchar_t kDefaultKey[] = L"Software\\Tessera";
    static constexpr wchar_t kValueName[] = L"UnsavedFiles";
    static constexpr const wchar_t* kLastSessionIntro =
        TrLater(L"前回の終了時に次のファイルを保存できませんでした");

    // key: under HKEY_CURRENT_USER.
    explicit SaveFailures(std::wstring key = kDefaultKey) : key_(std::move(key)) {}
    void SetKey(std::wstring key) { key_ = std::move(key); }

    // A file that could not be written: what it is ("設定ファイル"), its path and the
    // system's error code. The same file with the same error is told once per run.
    void Add(const std::wstring& what, const std::wstring& path, unsigned long error);
    bool Empty() const { return pending_.empty(); }

    // Shows the failures added since the last call in one box.
    void ShowNow();
    // Keeps them for the next start, where no box can wait now.
    void KeepForNextStart();
    // Shows what the last run kept, once.
    void ShowFromLastSession();

    // "<what>を保存できませんでした\r<path>\r<reason>".
    static std::wstring Text(const std::wstring& what, const std::wstring& path,
                             const std::wstring& reason);

private:
    std::wstring key_;
    std::vector<std::wstring> pending_;
    std::set<std::wstring> told_;
};

}  // namespace tessera::app
