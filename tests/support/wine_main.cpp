// Entry point of the test executables that run under Wine: the process is set up as the
// program sets itself up (COM on this thread), test output is UTF-8, and a text without a
// translation in the language a test installed fails it.
#include <objbase.h>
#include <windows.h>

#include <gtest/gtest.h>

#include "support/missing_translations.h"

int main(int argc, char** argv) {
    SetConsoleOutputCP(CP_UTF8);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    testing::InitGoogleTest(&argc, argv);
    tessera::testing::FailOnMissingTranslations();
    int result = RUN_ALL_TESTS();
    if (tessera::testing::ReportMissingTranslationsOfOtherThreads()) result = 1;
    CoUninitialize();
    return result;
}
