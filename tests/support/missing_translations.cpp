/*
 * Turns each report of a text without a translation into a failure. A report on the thread that
 * called FailOnMissingTranslations becomes a gtest failure at once. A report from any other thread
 * is queued under a mutex, and ReportMissingTranslationsOfOtherThreads prints the queue at the
 * end. FailOnMissingTranslations must run on the main thread before any lookup, because that is
 * where the thread's id is recorded.
 */
#include "support/missing_translations.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <iostream>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/translation.h"
#include "support/program_runs.h"

namespace tessera::testing {
namespace {

// Set once by FailOnMissingTranslations; a report is compared with it to decide where it goes.
DWORD mainThread = 0;
std::mutex otherThreadsMutex;
std::vector<std::wstring> otherThreads;

// gtest's assertions are for the main thread; a worker's texts wait for the end.
void Missing(std::wstring_view japanese) {
    if (GetCurrentThreadId() == mainThread) {
        ADD_FAILURE() << "no translation of \"" << Utf8(std::wstring(japanese)) << "\"";
        return;
    }
    const std::lock_guard lock(otherThreadsMutex);
    // Kept in report order, duplicates included.
    otherThreads.emplace_back(japanese);
}

}  // namespace

void FailOnMissingTranslations() {
    mainThread = GetCurrentThreadId();
    SetMissingTranslationHandler(&Missing);
}

bool ReportMissingTranslationsOfOtherThreads() {
    const std::lock_guard lock(otherThreadsMutex);
    for (const std::wstring& text : otherThreads)
        std::cout << "no translation of \"" << Utf8(text) << "\" (looked up on a worker)\n";
    // The list is never cleared, so repeated calls print the same texts again.
    return !otherThreads.empty();
}

}  // namespace tessera::testing
