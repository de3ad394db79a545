// Arbitrary bytes as the selection page's list file: read with the encoding recognised,
// merged into the image list as at start-up, written back in the remembered encoding and
// line breaks, and read again: in the same encoding it gives the same lines, and a file
// that announces its encoding (a signature, or UTF-8) gives the next run the same lines.
#include <cstddef>
#include <cstdint>

#include "core/image_list.h"
#include "core/my_wstrings.h"
#include "core/text_compare.h"
#include "fuzz_support.h"
#include "memory_text_files.h"

namespace {

using namespace tessera;
using tessera::fuzz::Check;

bool SameLines(const TMyWStrings& a, const TMyWStrings& b) {
    if (a.Count() != b.Count()) return false;
    for (int i = 0; i < a.Count(); ++i) {
        if (a.At(i) != b.At(i)) return false;
    }
    return true;
}

// The encodings the next run recognises from the written bytes alone: a signature, or
// UTF-8 (well-formed, and plain ASCII reads the same in any of them).
bool RecognisedAgain(TextEncoding encoding) {
    return encoding == teUtf16LEBom || encoding == teUtf16BEBom || encoding == teUtf8Bom ||
           encoding == teUtf8;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ScopedMemoryTextFiles scoped;
    const std::wstring path = L"C:\\Tessera\\tessera.list";
    scoped.Files().files[path] = Bytes(data, size);

    TMyWStrings list;  // as the page reads it at start-up
    list.LoadFromFile(path);
    const TextEncoding found = list.Encoding();
    Check(found != teAuto && found <= kLastTextEncoding);

    TMyWStrings entries;
    ImageList images(entries);
    images.Merge(list);
    Check(entries.Count() <= list.Count());
    if (list.Count() > 0) {
        Check(images.CurrentImage() == list.At(0));
        Check(images.FocusRow() >= 0 && images.FocusRow() < entries.Count());
        Check(LocaleUpperCase(entries.At(images.FocusRow())) == LocaleUpperCase(list.At(0)));
    }

    Check(list.SaveToFile(path));
    // Read with the remembered code, a file keeps its signature as text, so the codes with
    // a signature are checked as the next run reads them.
    if (found != teBinary && SignatureBytes(found).empty()) {
        TMyWStrings sameRun;
        sameRun.SetEncoding(found);
        sameRun.LoadFromFile(path);
        Check(SameLines(sameRun, list));
    }

    if (!RecognisedAgain(found)) return 0;
    TMyWStrings nextRun;  // recognised again from the bytes alone
    nextRun.LoadFromFile(path);
    Check(SameLines(nextRun, list));
    return 0;
}
