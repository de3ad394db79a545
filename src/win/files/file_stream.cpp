/*
 * Wraps an unshared file handle for reading and writing. Failures throw through ThrowLastError.
 * Read and Write split large sizes into chunks, and ReadAll reads from the current position to the
 * end. ReadWholeFile turns any exception into an empty result.
 */
#include "win/files/file_stream.h"

#include <algorithm>
#include <exception>

#include "win/system/last_error.h"

namespace tessera::win {
namespace {

// 1 GiB per call keeps each count within a DWORD on 64-bit size_t.
constexpr DWORD kChunk = 1u << 30;

}  // namespace

TFileStreamW::TFileStreamW(const std::wstring& path, unsigned mode) {
    const bool create = mode == kCreate;
    // The share mode is 0, so no other handle can open the file while this stream holds it.
    file_.reset(CreateFileW(path.c_str(), create ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ, 0,
                            nullptr, create ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                            nullptr));
    if (!file_) ThrowLastError("CreateFileW");
}

std::uint64_t TFileStreamW::Size() const {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file_.get(), &size)) ThrowLastError("GetFileSizeEx");
    return static_cast<std::uint64_t>(size.QuadPart);
}

std::size_t TFileStreamW::Read(void* buffer, std::size_t size) {
    auto* bytes = static_cast<std::uint8_t*>(buffer);
    std::size_t total = 0;
    while (total < size) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size - total, kChunk));
        DWORD read = 0;
        if (!ReadFile(file_.get(), bytes + total, chunk, &read, nullptr))
            ThrowLastError("ReadFile");
        // ReadFile reporting 0 bytes means the end of the file. The loop then stops early and
        // returns a short count.
        if (read == 0) break;
        total += read;
    }
    return total;
}

void TFileStreamW::Write(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    while (size > 0) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, kChunk));
        DWORD written = 0;
        if (!WriteFile(file_.get(), bytes, chunk, &written, nullptr) || written != chunk) {
            ThrowLastError("WriteFile");
        }
        bytes += written;
        size -= written;
    }
}

std::optional<std::vector<std::uint8_t>> TFileStreamW::ReadAll(std::uint64_t maxBytes) {
    LARGE_INTEGER position{};
    // Moving by zero from FILE_CURRENT only reports the current position.
    if (!SetFilePointerEx(file_.get(), LARGE_INTEGER{}, &position, FILE_CURRENT)) {
        ThrowLastError("SetFilePointerEx");
    }
    const std::uint64_t size = Size();
    // A position past the end gives left 0 rather than an unsigned wrap.
    const std::uint64_t left = size - std::min<std::uint64_t>(size, position.QuadPart);
    if (left > maxBytes) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(left));
    // The vector shrinks to what was actually read, in case the file ended sooner.
    bytes.resize(Read(bytes.data(), bytes.size()));
    return bytes;
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::wstring& path,
                                                       std::uint64_t maxBytes) {
    // This also catches throws from Size and SetFilePointerEx inside ReadAll.
    try {
        TFileStreamW stream(path, TFileStreamW::kOpenRead);
        return stream.ReadAll(maxBytes);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace tessera::win
