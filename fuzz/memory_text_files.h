#pragma once
// Text files in memory for the fuzz targets, stored as bytes: written and read through the
// real encoders, decoders and encoding detection (without the multi-language service, as
// under Wine), with ISO 8859-1 standing in for the system code page: every byte is one
// character and back.
#include <map>
#include <string>

#include "core/text_decode.h"
#include "core/text_encoding.h"
#include "core/text_file_system.h"

namespace tessera::fuzz {

inline Bytes Latin1(std::wstring_view text) {
    Bytes bytes;
    for (wchar_t c : text) bytes.push_back(c <= 0xFF ? static_cast<std::uint8_t>(c) : '?');
    return bytes;
}

inline bool FitsLatin1(std::wstring_view text) {
    for (wchar_t c : text) {
        if (c > 0xFF) return false;
    }
    return true;
}

inline TextPlatform Latin1Platform() {
    TextPlatform platform;
    platform.decodeCodePage = [](ByteView bytes, unsigned) {
        return std::wstring(bytes.begin(), bytes.end());
    };
    platform.isLeadByte = [](std::uint8_t) { return false; };
    return platform;
}

// As the program's text files write (win::EncodeText): teAuto keeps the code page when
// every character fits it and the bytes read back in it, and takes UTF-8 with a signature
// otherwise; a leading U+FEFF is not doubled.
inline Bytes EncodeTextBytes(std::wstring_view text, TextEncoding encoding) {
    if (encoding == teAuto) {
        const bool keep = FitsLatin1(text) && ReadsBackAsCodePage(Latin1(text), Latin1Platform());
        encoding = keep ? teAnsi : teUtf8Bom;
    }
    const bool unicode = encoding >= teUtf16LEBom && encoding <= teUtf8;
    if (!unicode) return Latin1(text);
    if (!text.empty() && text.front() == L'\xFEFF') text.remove_prefix(1);
    Bytes bytes = SignatureBytes(encoding);
    if (encoding == teUtf8Bom || encoding == teUtf8) return bytes + EncodeUtf8(text);
    return bytes + EncodeUtf16(text, encoding == teUtf16BEBom || encoding == teUtf16BE);
}

class MemoryTextFiles final : public TextFileSystem {
public:
    bool IsFile(const std::wstring& path) const override { return files.count(path) != 0; }
    std::wstring ReadText(const std::wstring& path, TextEncoding& encoding) override {
        return DecodeTextBytes(files[path], encoding, Latin1Platform());
    }
    bool WriteText(const std::wstring& path, std::wstring_view text,
                   TextEncoding encoding) override {
        files[path] = EncodeTextBytes(text, encoding);
        return true;
    }
    std::map<std::wstring, Bytes> files;
};

// Installs the files for one input and removes them again.
class ScopedMemoryTextFiles {
public:
    ScopedMemoryTextFiles() { SetTextFileSystem(&files_); }
    ~ScopedMemoryTextFiles() { SetTextFileSystem(nullptr); }
    ScopedMemoryTextFiles(const ScopedMemoryTextFiles&) = delete;
    ScopedMemoryTextFiles& operator=(const ScopedMemoryTextFiles&) = delete;
    MemoryTextFiles& Files() { return files_; }

private:
    MemoryTextFiles files_;
};

}  // namespace tessera::fuzz
