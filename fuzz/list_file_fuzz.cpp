// Arbitrary bytes as the selection page's list file: read with the encoding recognised,
// merged into the image list as at start-up, written back in the remembered encoding and
// line breaks, and read again: in the same encoding it gives the same lines, and a file
// with a signature gives the next run the same lines. The same lines in a list the page
// starts afresh (written with teAuto) also read back as they were.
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

// What UTF-8 can hold, and no leading U+FEFF: the writers drop it as a signature.
bool Writable(const TMyWStrings& list) {
    for (int i = 0; i < list.Count(); ++i) {
        if (fuzz::HasUnpairedSurrogate(list.At(i))) return false;
    }
    return list.Count() == 0 || list.At(0).rfind(L'\xFEFF', 0) != 0;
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

    // A file without a signature is recognised by its content, which the remembered
    // encoding need not match once rewritten (a UTF-8 file cut at a zero byte may keep
    // ASCII only).
    if (!Writable(list)) return 0;
    if (!SignatureBytes(found).empty()) {
        TMyWStrings nextRun;
        nextRun.LoadFromFile(path);
        Check(SameLines(nextRun, list));
    }

    const std::wstring freshPath = L"C:\\Tessera\\fresh.list";
    TMyWStrings fresh;
    fresh.Assign(list);
    Check(fresh.Encoding() == teAuto);
    Check(fresh.SaveToFile(freshPath));
    TMyWStrings nextRun;
    nextRun.LoadFromFile(freshPath);
    Check(SameLines(nextRun, list));
    return 0;
}
