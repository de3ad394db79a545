/*
 * Tests how the codec table recognises image formats from their leading bytes, whatever the file
 * is named, and how decoding reports bytes it cannot read. It also checks the table-driven lookups
 * from path extension to format and from format to extensions, and how the system's decoders
 * extend the readable list. The list of readable formats feeds the open-dialog filter strings, and
 * the writable formats feed the save-dialog filter strings.
 */
#include "core/codecs/codec_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/codecs/format_filters.h"
#include "core/image_fixtures.h"

namespace tessera::codecs {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes BytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// An ISO media file's start: box size, "ftyp", major brand, version, compatible brands.
Bytes Ftyp(std::string_view major, std::string_view compatible) {
    // Four-byte brands go between "ftyp" and the four zero version bytes. The compatible list can
    // hold several brands, for example "mif1heic" is two.
    const std::string box =
        std::string("ftyp") + std::string(major) + std::string(4, '\0') + std::string(compatible);
    // The box size is big-endian. Three zero bytes and this one byte cover boxes under 256 bytes;
    // Ftyp("heic", "mif1heic") has a 20-byte box, so the size is 24.
    const std::string size(1, static_cast<char>(box.size() + 4));
    return BytesOf(std::string(3, '\0') + size + box);
}

TEST(CodecTable, RecognisesEachFormatByItsContent) {
    struct Case {
        Bytes head;
        ImageFormat format;
    };
    const Case cases[] = {
        {BytesOf("BM\x36\0\0\0"), ImageFormat::Bmp},
        {BytesOf("GIF87a"), ImageFormat::Gif},
        {BytesOf("GIF89a"), ImageFormat::Gif},
        {BytesOf("\xFF\xD8\xFF\xE0"), ImageFormat::Jpeg},
        {BytesOf("\x89PNG\r\n\x1A\n"), ImageFormat::Png},
        {BytesOf(std::string_view("II*\0", 4)), ImageFormat::Tiff},
        {BytesOf(std::string_view("MM\0*", 4)), ImageFormat::Tiff},
        {BytesOf(std::string_view("RIFF\x10\0\0\0WEBPVP8 ", 16)), ImageFormat::WebP},
        {BytesOf(std::string_view("\0\0\1\0\1\0", 6)), ImageFormat::Icon},
        {Ftyp("heic", "mif1heic"), ImageFormat::Heif},
        {Ftyp("mif1", "mif1miaf"), ImageFormat::Heif},
        {Ftyp("avif", "mif1"), ImageFormat::Avif},
        {Ftyp("mif1", "mif1avif"), ImageFormat::Avif},
        {BytesOf("\xFF\x0A"), ImageFormat::JpegXl},
        {BytesOf(std::string_view("\0\0\0\x0CJXL \r\n\x87\n", 12)), ImageFormat::JpegXl},
        {BytesOf("II\xBC\x01"), ImageFormat::JpegXr},
    };
    for (const Case& c : cases) {
        const Codec* codec = CodecOfContent(c.head);
        ASSERT_NE(codec, nullptr) << static_cast<int>(c.format);
        EXPECT_EQ(codec->format, c.format);
    }
    // Near misses must find no codec: an icon header whose image count is zero, an ftyp box with
    // video brands only, and a RIFF file that is not WEBP.
    for (const Bytes& other :
         {BytesOf("hello"), Bytes{}, BytesOf(std::string_view("\0\0\1\0\0\0", 6)),
          Ftyp("isom", "mp41"), BytesOf(std::string_view("RIFF\x10\0\0\0WAVE", 12))})
        EXPECT_EQ(CodecOfContent(other), nullptr);
}

// The content decides: a PNG named .jpg decodes as a PNG.
TEST(CodecTable, DecodeImageFollowsTheContentNotTheName) {
    std::optional<PixelImage> image;
    // AllocateInto fills the optional only when decoding succeeds.
    const DecodeResult result =
        DecodeImage(testing::ReadImageFixture("png-named.jpg"), AllocateInto(image));
    ASSERT_EQ(result.status, DecodeStatus::Decoded);
    EXPECT_EQ(result.codec->format, ImageFormat::Png);
    EXPECT_EQ(image->Width(), 5);

    std::optional<PixelImage> none;
    EXPECT_EQ(DecodeImage(BytesOf("not a picture"), AllocateInto(none)).status,
              DecodeStatus::Unrecognised);
    // The table recognises TIFF but only the system's decoders read it, so DecodeImage reports
    // SystemOnly and allocates nothing.
    EXPECT_EQ(DecodeImage(testing::ReadImageFixture("rgb8.tif"), AllocateInto(none)).status,
              DecodeStatus::SystemOnly);
    EXPECT_FALSE(none);
}

TEST(CodecTable, ExtensionsAndNamesAreTheTables) {
    EXPECT_EQ(FormatOfPath(L"x.PNG"), ImageFormat::Png);
    EXPECT_EQ(FormatOfPath(L"x.webp"), ImageFormat::WebP);
    EXPECT_EQ(FormatOfPath(L"x.HEIC"), ImageFormat::Heif);
    // ".jpe" is absent from the table's JPEG extensions, which are only .jpeg and .jpg as the
    // caption shows.
    EXPECT_EQ(FormatOfPath(L"x.jpe"), ImageFormat::Unknown);
    const std::vector<std::wstring> jpeg = ExtensionsOf(CodecOf(ImageFormat::Jpeg));
    EXPECT_EQ(FilterCaption(L"JPEG", jpeg), L"JPEG (*.jpeg;*.jpg)");
    EXPECT_EQ(PngFileName(L"a.PNG"), L"a.PNG");
    // PngFileName keeps a name already ending in .png in any case, and otherwise appends ".png"
    // instead of replacing the extension.
    EXPECT_EQ(PngFileName(L"a.bmp"), L"a.bmp.png");
}

// The system's decoders add formats of the table that only they read, and formats the
// table does not know, without repeating an extension.
TEST(FormatList, ReadableFormatsJoinTheTableAndTheSystem) {
    const std::vector<FormatEntry> system = {{L"TIFF", {L".tiff", L".tif"}},
                                             {L"JPEG", {L".jpeg", L".jpe", L".jpg"}},
                                             {L"DDS", {L".dds"}}};
    const std::vector<FormatEntry> formats = ReadableFormats(system);
    // TIFF is placed in table order after PNG, since the table knows it. The system's JPEG appears
    // a second time at the end with DDS, keeping only the extension the table lacks.
    EXPECT_EQ(JoinNames(formats, L","), L"BMP,GIF,JPEG,PNG,TIFF,WebP,ICO,JPEG,DDS");
    EXPECT_EQ(formats[7].extensions, std::vector<std::wstring>{L".jpe"});
    EXPECT_EQ(JoinNames(ReadableFormats({}), L","), L"BMP,GIF,JPEG,PNG,WebP,ICO");
    EXPECT_TRUE(HasExtensionOf(formats, L"C:\\a\\photo.DDS"));
    // Only the file name's own extension counts, not a dot in a folder name.
    EXPECT_FALSE(HasExtensionOf(formats, L"C:\\a.png\\photo"));
    EXPECT_FALSE(HasExtensionOf(ReadableFormats({}), L"scan.tif"));
}

TEST(FormatFilters, OpenDialogsListAllImagesFirstAndSaveDialogsTheWriters) {
    const std::vector<FormatEntry> formats = {{L"BMP", {L".bmp"}}, {L"JPEG", {L".jpeg", L".jpg"}}};
    EXPECT_EQ(FilterText(OpenFilterEntries(formats)),
              L"すべての画像 (*.bmp;*.jpeg;*.jpg)|*.bmp;*.jpeg;*.jpg|BMP (*.bmp)|*.bmp|"
              L"JPEG (*.jpeg;*.jpg)|*.jpeg;*.jpg|すべて(*.*)|*.*");
    const std::vector<FilterEntry> save = SaveFilterEntries(WritableFormats());
    EXPECT_EQ(FilterText(save),
              L"BMP (*.bmp)|*.bmp|GIF (*.gif)|*.gif|JPEG (*.jpeg;*.jpg)|*.jpeg;*.jpg|"
              L"PNG (*.png)|*.png|すべての画像 (*.bmp;*.gif;*.jpeg;*.jpg;*.png)|"
              L"*.bmp;*.gif;*.jpeg;*.jpg;*.png|すべて(*.*)|*.*");
    // Filter indexes count from 1, so PNG is fourth; a name not in the list gives 0.
    EXPECT_EQ(FilterIndexOfName(save, L"PNG"), 4);
    EXPECT_EQ(FilterIndexOfName(save, L"TIFF"), 0);
}

}  // namespace
}  // namespace tessera::codecs
