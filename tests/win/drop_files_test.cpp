/*
 * Checks that TMyDropFiles returns the dropped names in the order they were given and that the
 * window still accepts dropped files after it has read them.
 */
#include "win/system/drop_files.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/message_window.h"
#include "support/windows_helpers.h"

namespace tessera::win {
namespace {

// The names arrive in the shell's order, and the window accepts drops again afterwards.
TEST(TMyDropFiles, ReadsTheNamesInOrderAndAcceptsDropsAgain) {
    std::vector<std::wstring> received;
    const testing::MessageWindow window(
        [&](HWND self, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
            // Only WM_DROPFILES is handled here, and any other message gets nullopt.
            if (message != WM_DROPFILES) return std::nullopt;
            // The names are read while the message is handled, from the HDROP passed in wParam.
            received = TMyDropFiles(self, reinterpret_cast<HDROP>(wParam)).Names();
            return 0;
        });
    ASSERT_NE(window.Handle(), nullptr);
    DragAcceptFiles(window.Handle(), TRUE);
    const std::vector<std::wstring> names = {L"C:\\壁紙\\b.bmp", L"C:\\壁紙", L"D:\\a.bmp"};
    testing::DropFiles(window.Handle(), names);
    // received is filled only when the window handles the drop, so messages are pumped before the
    // check.
    testing::PumpMessages();
    EXPECT_EQ(received, names);
    EXPECT_TRUE(GetWindowLongW(window.Handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
}

}  // namespace
}  // namespace tessera::win
