#include "win/system/drop_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/windows_helpers.h"

namespace tessera::win {
namespace {

std::vector<std::wstring> received;

LRESULT CALLBACK DropTarget(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_DROPFILES) return DefWindowProcW(window, message, wParam, lParam);
    received = TMyDropFiles(window, reinterpret_cast<HDROP>(wParam)).Names();
    return 0;
}

// The names arrive in the shell's order, and the window accepts drops again afterwards.
TEST(TMyDropFiles, ReadsTheNamesInOrderAndAcceptsDropsAgain) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &DropTarget;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"TessDropTarget";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, L"TessDropTarget", L"", WS_POPUP, 0, 0, 10, 10, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    DragAcceptFiles(window, TRUE);
    const std::vector<std::wstring> names = {L"C:\\壁紙\\b.bmp", L"C:\\壁紙", L"D:\\a.bmp"};
    testing::DropFiles(window, names);
    testing::PumpMessages();
    EXPECT_EQ(received, names);
    EXPECT_TRUE(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    DestroyWindow(window);
}

}  // namespace
}  // namespace tessera::win
