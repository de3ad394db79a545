/*
 * Exercises the functions that read and write image files, working in a scratch folder under the
 * system temp path that is named after the process id. Each test produces files either through the
 * save functions or as raw bytes through Put. It then checks them through the loaders, through the
 * bytes Content reads back, and through the set of plain file names Files lists. TearDown deletes
 * every listed file, then the dir.bmp folder one test creates, and only then the scratch folder,
 * because RemoveDirectoryW fails on a folder that still has entries.
 */
#include "win/imaging/image_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "win/imaging/bitmap_operations.h"

namespace tessera::win {
namespace {

using Bytes = std::vector<std::uint8_t>;

class ImageFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        wchar_t temp[MAX_PATH];
        // GetTempPathW returns the path with a trailing backslash, so the folder name can be
        // appended directly.
        GetTempPathW(MAX_PATH, temp);
        folder_ =
            std::wstring(temp) + L"tessera_image_files_" + std::to_wstring(GetCurrentProcessId());
        CreateDirectoryW(folder_.c_str(), nullptr);
    }
    void TearDown() override {
        for (const std::wstring& name : Files()) {
            // The read-only attribute set by the failed-write test would make DeleteFileW fail, so
            // it is cleared first.
            SetFileAttributesW(Path(name).c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileW(Path(name).c_str());
        }
        // Files skips directories, so the directory created by the loading test has to be removed
        // by name.
        RemoveDirectoryW((folder_ + L"\\dir.bmp").c_str());
        RemoveDirectoryW(folder_.c_str());
    }
    std::wstring Path(const std::wstring& name) const { return folder_ + L"\\" + name; }
    std::set<std::wstring> Files() const {
        std::set<std::wstring> names;
        WIN32_FIND_DATAW data;
        UniqueFind find(FindFirstFileW((folder_ + L"\\*").c_str(), &data));
        // An empty or missing folder yields an empty set rather than an error.
        if (!find) return names;
        do {
            // Directories, including the "." and ".." entries, are left out, so the set holds only
            // the files the code under test produced.
            if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.insert(data.cFileName);
        } while (FindNextFileW(find.get(), &data));
        return names;
    }
    Bytes Content(const std::wstring& name) const {
        std::ifstream in(Path(name).c_str(), std::ios::binary);
        // A missing file yields an empty vector, which compares unequal to any expected content.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void Put(const std::wstring& name, const Bytes& bytes) const {
        std::ofstream out(Path(name).c_str(), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    // Byte 0 is 40 times x, byte 1 is 60 times y, and byte 2 is 90. At the default 6 x 4 the
    // largest values are 200 and 180, so nothing wraps. On larger pictures the cast wraps modulo
    // 256: x = 7 gives 280, stored as 24.
    static Bitmap Picture(std::int32_t width = 6, std::int32_t height = 4) {
        Bitmap bitmap(width, height);
        for (std::int32_t y = 0; y < height; ++y) {
            for (std::int32_t x = 0; x < width; ++x) {
                std::uint8_t* p = bitmap.Pixels().At(x, y);
                p[0] = static_cast<std::uint8_t>(40 * x), p[1] = static_cast<std::uint8_t>(60 * y),
                p[2] = 90;
            }
        }
        return bitmap;
    }
    // Only Width times 3 bytes of each row are compared, so row padding is ignored. For width 6
    // that is 18 of the 20 bytes a 24-bit row occupies.
    static bool SamePixels(const Bitmap& a, const Bitmap& b) {
        if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
        for (std::int32_t y = 0; y < a.Height(); ++y) {
            if (std::memcmp(a.Pixels().Row(y), b.Pixels().Row(y),
                            static_cast<std::size_t>(a.Width()) * 3))
                return false;
        }
        return true;
    }

    std::wstring folder_;
};

TEST_F(ImageFilesTest, RoundTripsEveryWrittenFormatByUnicodeName) {
    const Bitmap picture = Picture();
    // The non-ASCII names check that the wide-character paths reach the file system unchanged for
    // each writable format.
    for (const wchar_t* name : {L"壁紙.bmp", L"写真.jpeg", L"絵.gif", L"画面.png"}) {
        ASSERT_TRUE(SaveImageFile(picture, Path(name))) << name;
        Bitmap loaded;
        ASSERT_TRUE(LoadImageFile(loaded, Path(name))) << name;
        ASSERT_EQ(loaded.Width(), 6);
        ASSERT_EQ(loaded.Height(), 4);
        // JPEG is lossy, so it only checks that byte 0 of the pixel at (5, 3), which Picture sets
        // to 40 times 5 = 200, lands within 24 of that value.
        if (std::wstring(name).ends_with(L".jpeg")) {
            EXPECT_NEAR(loaded.Pixels().At(5, 3)[0], 200, 24);
        } else {
            EXPECT_TRUE(SamePixels(loaded, picture)) << name;
        }
    }
    // Names that already carry a matching extension, including .jpeg, are kept exactly as given.
    EXPECT_EQ(Files(), (std::set<std::wstring>{L"壁紙.bmp", L"写真.jpeg", L"絵.gif", L"画面.png"}));
    // Byte 1 of a PNG signature is 'P', which shows that the .png name chose the PNG writer.
    EXPECT_EQ(Content(L"画面.png")[1], 'P');
}

// The content decides the format: a BMP named .PNG loads; a file that no format
// recognises, one cut short and a missing one fail, each with its reason, and leave the
// target as it was.
TEST_F(ImageFilesTest, LoadingFollowsTheContentAndFailsWithoutChanges) {
    const Bitmap picture = Picture();
    ASSERT_TRUE(SaveBitmapAsBmp(picture, Path(L"real.bmp")));
    Put(L"photo.PNG", Content(L"real.bmp"));  // a BMP under another extension
    // No known signature, so the result is Unrecognised rather than Unreadable.
    Put(L"text.bmp", Bytes{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'});
    // A GIF signature followed by one byte is recognised as GIF but cannot be decoded, which gives
    // Unreadable with the GIF reason.
    Put(L"text.gif", Bytes{'G', 'I', 'F', '8', '9', 'a', 1});
    // The full PNG signature with nothing after it fails in the same way, but with the PNG reason.
    Put(L"cut.png", Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0});
    // A directory carrying an image name is reported as Missing, the same as an absent file.
    CreateDirectoryW(Path(L"dir.bmp").c_str(), nullptr);
    Bitmap target(3, 2);
    // The known fill colour makes any partial overwrite by a failed load visible at (2, 1).
    FillBitmap(target, MakeRgb(1, 2, 3), false);
    struct Case {
        const wchar_t* name;
        LoadStatus status;
        const wchar_t* reason;
    };
    const Case cases[] = {
        {L"missing.bmp", LoadStatus::Missing, L"ファイルが見つかりません"},
        {L"dir.bmp", LoadStatus::Missing, L"ファイルが見つかりません"},
        {L"text.bmp", LoadStatus::Unrecognised, L"画像ファイルではないか、読み込めない形式です"},
        {L"text.gif", LoadStatus::Unreadable, L"GIF の画像が壊れているか、途中で切れています"},
        {L"cut.png", LoadStatus::Unreadable, L"PNG の画像が壊れているか、途中で切れています"},
    };
    for (const Case& c : cases) {
        const LoadResult read = ReadImageFile(target, Path(c.name));
        EXPECT_EQ(read.status, c.status) << c.name;
        EXPECT_EQ(LoadFailureReason(read), c.reason) << c.name;
    }
    // The BMP-only loader also returns false on a missing file and keeps the 3 x 2 size and the
    // fill.
    EXPECT_FALSE(LoadBmpToBitmap(target, Path(L"missing.bmp")));
    EXPECT_EQ(target.Width(), 3);
    EXPECT_EQ(GetPixel(target.Dc(), 2, 1), RGB(1, 2, 3));

    // A successful load keeps the target's brush colour (canvas state).
    ASSERT_TRUE(LoadImageFile(target, Path(L"photo.PNG")));
    EXPECT_TRUE(SamePixels(target, picture));
    EXPECT_EQ(target.BrushColor(), MakeRgb(1, 2, 3));
}

TEST_F(ImageFilesTest, WritersNameTheirFilesByTheExtensionRules) {
    const Bitmap picture = Picture();
    // Extensions without a writer fail, and the empty folder check that follows shows that they
    // create no file.
    EXPECT_FALSE(SaveImageFile(picture, Path(L"out.webp")));
    EXPECT_FALSE(SaveImageFile(picture, Path(L"out.tif")));
    EXPECT_FALSE(SaveImageFile(picture, Path(L"out.ico")));
    EXPECT_TRUE(Files().empty());
    EXPECT_TRUE(SaveImageFile(picture, Path(L"pic.jpg")));
    EXPECT_TRUE(SaveImageFile(picture, Path(L"PIC2.JPEG")));
    EXPECT_TRUE(SaveBitmapAsBmp(picture, Path(L"plain")));
    EXPECT_TRUE(SaveBitmapAsBmp(picture, Path(L"pic.png")));
    EXPECT_TRUE(SaveBitmapAsGif(picture, Path(L"anim")));
    EXPECT_TRUE(SaveBitmapAsJpeg(picture, Path(L"pic.bmp"), 80));
    // Traced names: .jpg is rewritten to .jpeg, while PIC2.JPEG keeps its upper case. A
    // format-specific writer appends its own extension when the name lacks it, even after another
    // extension, so "pic.png" becomes "pic.png.bmp".
    EXPECT_EQ(Files(), (std::set<std::wstring>{L"pic.jpeg", L"PIC2.JPEG", L"plain.bmp",
                                               L"pic.png.bmp", L"anim.gif", L"pic.bmp.jpeg"}));
}

TEST_F(ImageFilesTest, EmptyBitmapsAreNotWrittenButSucceed) {
    Bitmap empty;
    // A width of 0 with height 5 counts as empty. Each save reports success, and the check that
    // follows shows that nothing reached the disk.
    empty.Reset(0, 5);
    EXPECT_TRUE(SaveImageFile(empty, Path(L"e.bmp")));
    EXPECT_TRUE(SaveImageFile(empty, Path(L"e.jpg")));
    EXPECT_TRUE(SaveImageFile(empty, Path(L"e.gif")));
    EXPECT_TRUE(SaveBitmapAsTransparentGif(empty, Path(L"t.gif"), 0));
    EXPECT_TRUE(Files().empty());
}

TEST_F(ImageFilesTest, A32BitBitmapIsWrittenWith24Bits) {
    // Only the first byte of the 32-bit pixel data is marked, to locate it in the 24-bit output.
    Bitmap wide(5, 3, PixelFormat::Bgrx32);
    wide.Bits()[0] = 0x11;
    ASSERT_TRUE(SaveBitmapAsBmp(wide, Path(L"wide.bmp")));
    const Bytes file = Content(L"wide.bmp");
    // The 54-byte headers come first, then 3 rows. Each row holds 5 times 3 = 15 bytes, padded to
    // 16.
    ASSERT_EQ(file.size(), 54u + 3 * 16);
    // Offset 28 is the bit-count field: 14 bytes of file header plus 14 into the info header.
    EXPECT_EQ(file[28], 24);
    EXPECT_EQ(file[54 + 2 * 16], 0x11);  // the top row is last in the file
}

TEST_F(ImageFilesTest, JpegQualityIsClamped) {
    const Bitmap picture = Picture(40, 30);
    ASSERT_TRUE(SaveBitmapAsJpeg(picture, Path(L"q0"), 0));
    ASSERT_TRUE(SaveBitmapAsJpeg(picture, Path(L"q1"), 1));
    ASSERT_TRUE(SaveBitmapAsJpeg(picture, Path(L"q150"), 150));
    ASSERT_TRUE(SaveBitmapAsJpeg(picture, Path(L"q100"), 100));
    // Quality 0 is raised to 1 and 150 is lowered to 100, so each pair produces identical bytes.
    // The 40 x 30 picture is large enough for qualities 1 and 100 to differ.
    EXPECT_EQ(Content(L"q0.jpeg"), Content(L"q1.jpeg"));
    EXPECT_EQ(Content(L"q150.jpeg"), Content(L"q100.jpeg"));
    EXPECT_NE(Content(L"q1.jpeg"), Content(L"q100.jpeg"));
}

TEST_F(ImageFilesTest, SavingOverALargerFileLeavesExactlyTheNewImage) {
    Put(L"over.bmp", Bytes(100000, 0xAB));
    ASSERT_TRUE(SaveImageFile(Picture(), Path(L"over.bmp")));
    // The 6 x 4 BMP is 54 + 4 x 20 = 134 bytes, so the old 100000 bytes must be truncated rather
    // than partly overwritten.
    EXPECT_EQ(Content(L"over.bmp").size(), 54u + 4 * 20);
}

// A writer that fails half-way keeps the old file and leaves no temporary file behind.
TEST_F(ImageFilesTest, AFailedWriteLeavesTheOldFileIntact) {
    // The old content need not be a valid image, because no test step ever reads it as one.
    const Bytes old{'o', 'l', 'd'};
    for (const wchar_t* name : {L"keep.bmp", L"keep.jpeg", L"keep.gif"}) Put(name, old);
    // Neither JPEG nor GIF can hold 70,000 columns: the encoders fail after starting.
    const Bitmap tooWide(70000, 1);
    EXPECT_FALSE(SaveImageFile(tooWide, Path(L"keep.jpeg")));
    EXPECT_FALSE(SaveImageFile(tooWide, Path(L"keep.gif")));
    // A read-only target cannot be replaced.
    SetFileAttributesW(Path(L"keep.bmp").c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(SaveImageFile(Picture(), Path(L"keep.bmp")));
    for (const wchar_t* name : {L"keep.bmp", L"keep.jpeg", L"keep.gif"})
        EXPECT_EQ(Content(name), old) << name;
    // The unchanged file set shows that no temporary file survives a failed save.
    EXPECT_EQ(Files(), (std::set<std::wstring>{L"keep.bmp", L"keep.jpeg", L"keep.gif"}));
    // A path inside a folder that does not exist fails instead of creating the folder.
    EXPECT_FALSE(SaveImageFile(Picture(), Path(L"missing\\x.bmp")));
}

TEST_F(ImageFilesTest, TransparencyTravelsThroughGifFiles) {
    Bitmap picture = Picture();
    // Picture gives (1, 1) the bytes 40, 60, 90, which MakeRgb lists in reverse order.
    const Color key = MakeRgb(90, 60, 40);  // the pixel at (1, 1)
    picture.SetTransparent(true, key);
    ASSERT_TRUE(SaveImageFile(picture, Path(L"t.gif")));
    Bitmap loaded;
    ASSERT_TRUE(LoadImageFile(loaded, Path(L"t.gif")));
    EXPECT_TRUE(loaded.Transparent());
    EXPECT_EQ(loaded.TransparentColor(), key);
    EXPECT_TRUE(SamePixels(loaded, picture));

    // The desktop background reference is stored as the system background colour, which is what
    // loading reports.
    ASSERT_TRUE(SaveBitmapAsTransparentGif(Picture(), Path(L"t2"), kDesktopBackgroundRef));
    ASSERT_TRUE(LoadGifToBitmap(loaded, Path(L"t2.gif")));
    EXPECT_EQ(loaded.TransparentColor(), GetSysColor(COLOR_BACKGROUND));
    ASSERT_TRUE(LoadImageFile(loaded, Path(L"t2.gif")));
    ASSERT_TRUE(SaveImageFile(Picture(), Path(L"plain.bmp")));
    ASSERT_TRUE(LoadImageFile(loaded, Path(L"plain.bmp")));
    // Loading a file without transparency clears the flag that the previous GIF load set.
    EXPECT_FALSE(loaded.Transparent());
}

// A 16 x 16 icon file at 32 bits per pixel, one colour, its top row transparent.
Bytes IconFile(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    Bytes file{0, 0, 1, 0, 1, 0, 16, 16, 0, 0, 1, 0, 32, 0};
    // Image size: a 40-byte header, 256 pixels of 4 bytes, and 16 mask rows of 4 bytes (16 bits
    // padded to 32), giving 1128.
    const std::uint32_t imageSize = 40 + 16 * 16 * 4 + 16 * 4;
    // The size is written little-endian, lowest byte first.
    for (int i = 0; i < 4; ++i) file.push_back((imageSize >> (8 * i)) & 0xFF);
    file.insert(file.end(), {22, 0, 0, 0});
    BITMAPINFOHEADER header{};
    header.biSize = 40;
    header.biWidth = 16;
    // Icon headers count the colour and mask heights together, so 16 rows are stored as 32.
    header.biHeight = 32;  // colour and mask
    header.biPlanes = 1;
    header.biBitCount = 32;
    const auto* h = reinterpret_cast<const std::uint8_t*>(&header);
    file.insert(file.end(), h, h + 40);
    // Rows run bottom-up: the last row of the colours and of the mask is the top one.
    for (int i = 0; i < 256; ++i)
        file.insert(file.end(), {b, g, r, static_cast<std::uint8_t>(i < 240 ? 255 : 0)});
    // The 15 lower mask rows are zero, meaning opaque, and the top mask row has all 16 bits set.
    file.insert(file.end(), 15 * 4, 0);
    file.insert(file.end(), {0xFF, 0xFF, 0, 0});
    return file;
}

TEST_F(ImageFilesTest, LoadsIconsAtTheirOwnSize) {
    Put(L"app.ico", IconFile(200, 30, 40));
    // The target already has the icon's size and is transparent, so the checks that follow show
    // that loading replaces its format and flag rather than keeping them.
    Bitmap bitmap(16, 16);  // already the icon's size, black
    bitmap.SetTransparent(true, 0);
    ASSERT_TRUE(LoadImageFile(bitmap, Path(L"app.ico")));
    EXPECT_EQ(bitmap.Width(), 16);
    EXPECT_EQ(bitmap.Height(), 16);
    EXPECT_EQ(bitmap.Format(), PixelFormat::Bgr24);
    EXPECT_FALSE(bitmap.Transparent());
    EXPECT_EQ(GetPixel(bitmap.Dc(), 15, 15), RGB(200, 30, 40));
    // The transparent top row comes out white rather than in the icon's colour.
    EXPECT_EQ(GetPixel(bitmap.Dc(), 7, 0),
              RGB(255, 255, 255));  // transparent: a fresh white canvas
    // Four bytes are not a complete icon directory, so loading fails.
    Put(L"broken.ico", Bytes{0, 0, 1, 0});
    EXPECT_FALSE(LoadImageFile(bitmap, Path(L"broken.ico")));
}

}  // namespace
}  // namespace tessera::win
