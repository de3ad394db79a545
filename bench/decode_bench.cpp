// Decoding large pictures as the loaders do: each file given is read into memory once and
// decoded into a 24-bit bitmap three times; the best time counts. The pictures come from
// scripts/bench-vips.sh, which decodes the same files with vips beside it.
// Usage: decode_bench PICTURE...
#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "stopwatch.h"
#include "win/files/file_stream.h"
#include "win/imaging/image_decode.h"

namespace {

constexpr int kRuns = 3;

int Decode(const std::wstring& path) {
    const auto bytes = tessera::win::ReadWholeFile(path, std::uint64_t{1} << 31);
    if (!bytes) {
        std::fwprintf(stderr, L"cannot read %ls\n", path.c_str());
        return 1;
    }
    double best = 1e9;
    for (int run = 1; run <= kRuns; ++run) {
        tessera::win::Bitmap bitmap;
        const tessera::bench::Stopwatch watch;
        const tessera::win::LoadResult read =
            tessera::win::DecodeImageBytes(bitmap, *bytes, path, tessera::kWhite);
        const double seconds = watch.Seconds();
        if (!read) {
            std::fwprintf(stderr, L"cannot decode %ls\n", path.c_str());
            return 1;
        }
        std::printf("%ls %dx%d run %d: %.3f s (processor %.3f s)\n", read.format.c_str(),
                    bitmap.Width(), bitmap.Height(), run, seconds, watch.CpuSeconds());
        best = std::min(best, seconds);
    }
    std::printf("best decode %ls: %.3f s\n", path.substr(path.find_last_of(L'.') + 1).c_str(),
                best);
    return 0;
}

}  // namespace

int main() {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    int failed = 0;
    for (int i = 1; i < count; ++i) failed |= Decode(arguments[i]);
    LocalFree(arguments);
    return failed;
}
