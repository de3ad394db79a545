// Entry point of the test executables that run under Wine: the process is set up as the
// program sets itself up (COM on this thread), and test output is UTF-8.
#include <objbase.h>
#include <windows.h>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    SetConsoleOutputCP(CP_UTF8);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    CoUninitialize();
    return result;
}
