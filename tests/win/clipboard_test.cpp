#include "win/imaging/clipboard.h"

#include <gtest/gtest.h>

#include <thread>

#include "support/clipboard_lock.h"
#include "support/scripted_prompter.h"
#include "win/system/handles.h"
#include "win/system/prompts.h"

namespace tessera::win {
namespace {

using testing::ScriptedPrompter;

TEST(ClipboardTest, CopiesABitmapAsCfBitmapWithoutAMessage) {
    const testing::ClipboardTestLock lock;
    ScriptedPrompter prompter;
    ScopedPrompter scoped(prompter);
    Bitmap bitmap(4, 2);
    bitmap.Pixels().At(3, 1)[1] = 0xEE;
    CopyBitmapToClipboard(bitmap);
    EXPECT_TRUE(prompter.Shown().empty());
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_DIB));  // synthesised by the system
    const auto image = ReadClipboardImage();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width(), 4);
    EXPECT_EQ(image->View().At(3, 1)[1], 0xEE);

    // An empty bitmap is ignored: the clipboard keeps its image and nothing is shown.
    CopyBitmapToClipboard(Bitmap());
    EXPECT_TRUE(prompter.Shown().empty());
    EXPECT_TRUE(ReadClipboardImage());
}

// While another thread's window holds the clipboard open, copying fails and says so (on
// the window's thread: boxes open nowhere else).
TEST(ClipboardTest, TellsTheUserWhenTheClipboardIsBusy) {
    const testing::ClipboardTestLock lock;
    ScriptedPrompter prompter;
    ScopedPrompter scoped(prompter);
    const UniqueKernelHandle held(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    const UniqueKernelHandle release(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    bool opened = false;
    std::thread holder([&] {
        HWND window =
            CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        opened = window && OpenClipboard(window);
        SetEvent(held.get());
        WaitForSingleObject(release.get(), INFINITE);
        if (opened) CloseClipboard();
        if (window) DestroyWindow(window);
    });
    WaitForSingleObject(held.get(), INFINITE);
    if (opened) CopyBitmapToClipboard(Bitmap(2, 2));
    SetEvent(release.get());
    holder.join();
    ASSERT_TRUE(opened);
    ASSERT_EQ(prompter.Shown().size(), 1u);
    EXPECT_EQ(prompter.Shown()[0].text, L"クリップボードへコピーできませんでした");
}

}  // namespace
}  // namespace tessera::win
