/*
 * Finds the running program's file and reads its version resource. ProgramPath asks for the image
 * of the process owning the application window, falling back to this process and then to the first
 * token of the command line. ReadVersionInfo loads the version block, picks the string table of
 * its first listed language and fills each field by name. ProgramTitle prefers the product name
 * and otherwise takes the file name without its extension.
 */
#include "win/system/program_identity.h"

#include <windows.h>

#include <cstdio>
#include <vector>

#include "core/command_line.h"
#include "core/file_names.h"
#include "win/system/process_image.h"
#include "win/system/prompts.h"

namespace tessera::win {
namespace {

DWORD OwnerProcessId() {
    DWORD processId = 0;
    if (const HWND window = ApplicationWindow()) GetWindowThreadProcessId(window, &processId);
    // processId stays 0 when there is no application window or the call fails, and the current
    // process is used then.
    return processId ? processId : GetCurrentProcessId();
}

std::wstring QueryString(const std::vector<BYTE>& block, const std::wstring& subBlock,
                         const wchar_t* name) {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring query = subBlock + name;
    // A missing name, a null pointer or a zero length yields an empty field rather than failing
    // the whole read.
    if (!VerQueryValueW(block.data(), query.c_str(), &value, &length) || !value || length == 0)
        return {};
    std::wstring text(static_cast<const wchar_t*>(value), length);
    text.resize(wcsnlen(text.c_str(), text.size()));  // the length may count the NUL
    return text;
}

// "\StringFileInfo\llllcccc\" of the first language and code page listed.
std::wstring StringTableOf(const std::vector<BYTE>& block) {
    void* value = nullptr;
    UINT length = 0;
    // Each translation entry is two WORDs, language then code page, so fewer than 4 bytes holds no
    // entry.
    if (!VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &value, &length) || !value ||
        length < 4)
        return {};
    const auto* translation = static_cast<const WORD*>(value);
    wchar_t subBlock[32];
    // Each WORD is printed as four hex digits: language 0x0409 with code page 0x04b0 gives the
    // sub-block 040904b0.
    swprintf(subBlock, 32, L"\\StringFileInfo\\%.4x%.4x\\", translation[0], translation[1]);
    return subBlock;
}

}  // namespace

std::wstring ProgramPath() {
    std::wstring path = ProcessImagePath(OwnerProcessId());
    if (!path.empty()) return path;
    return FirstCommandLineToken(GetCommandLineW());
}

TMyFileVersionInfo ReadVersionInfo(const std::wstring& path) {
    TMyFileVersionInfo info;
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &handle);
    // A size of 0 means the file has no version resource or cannot be read, and the info then
    // stays empty.
    if (size == 0) return info;
    std::vector<BYTE> block(size);
    if (!GetFileVersionInfoW(path.c_str(), 0, size, block.data())) return info;
    const std::wstring table = StringTableOf(block);
    if (table.empty()) return info;
    // Pairs each standard string name with the member it fills, so that one loop reads all twelve.
    const struct {
        const wchar_t* name;
        std::wstring TMyFileVersionInfo::*field;
    } kFields[] = {
        {L"Comments", &TMyFileVersionInfo::Comments},
        {L"CompanyName", &TMyFileVersionInfo::CompanyName},
        {L"FileDescription", &TMyFileVersionInfo::FileDescription},
        {L"FileVersion", &TMyFileVersionInfo::FileVersion},
        {L"InternalName", &TMyFileVersionInfo::InternalName},
        {L"LegalCopyright", &TMyFileVersionInfo::LegalCopyright},
        {L"LegalTrademarks", &TMyFileVersionInfo::LegalTrademarks},
        {L"OriginalFilename", &TMyFileVersionInfo::OriginalFilename},
        {L"PrivateBuild", &TMyFileVersionInfo::PrivateBuild},
        {L"ProductName", &TMyFileVersionInfo::ProductName},
        {L"ProductVersion", &TMyFileVersionInfo::ProductVersion},
        {L"SpecialBuild", &TMyFileVersionInfo::SpecialBuild},
    };
    // The .* operator applies the member pointer to info, so each entry's query result lands in
    // the member that entry names.
    for (const auto& field : kFields) info.*field.field = QueryString(block, table, field.name);
    return info;
}

std::wstring ProgramTitle(const std::wstring& path) {
    std::wstring product = ReadVersionInfo(path).ProductName;
    if (!product.empty()) return product;
    return FileNameWithoutExtension(path);
}

std::wstring ProgramTitle() {
    return ProgramTitle(ProgramPath());
}

}  // namespace tessera::win
