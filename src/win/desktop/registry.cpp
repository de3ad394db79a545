/*
 * Wraps single registry operations around a key handle that UniqueRegKey closes on return. Reads
 * go through ReadRaw, which sizes the buffer by asking again until the value fits, and then check
 * the type. Writes go through Write, which returns false for a key that does not open and throws
 * RegistryError for a refused write. Keys open for reading and writing unless a caller asks
 * otherwise, so a key that opens only for reading counts as missing.
 */
#include "win/desktop/registry.h"

#include <cstring>
#include <vector>

#include "win/system/handles.h"

namespace tessera::win {
namespace {

UniqueRegKey OpenKey(HKEY root, const std::wstring& key, REGSAM access = KEY_READ | KEY_WRITE) {
    HKEY handle = nullptr;
    // Any failure, a missing key or denied access alike, gives an empty handle.
    if (RegOpenKeyExW(root, key.c_str(), 0, access, &handle) != ERROR_SUCCESS) {
        return {};
    }
    return UniqueRegKey(handle);
}

struct RawValue {
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
};

// The value's type and bytes; nothing when the key or the value is missing. The size is
// asked first and asked again if the value grew in between.
std::optional<RawValue> ReadRaw(HKEY root, const std::wstring& key, const std::wstring& name,
                                REGSAM access = KEY_READ | KEY_WRITE) {
    const UniqueRegKey handle = OpenKey(root, key, access);
    if (!handle) return std::nullopt;
    RawValue value;
    for (;;) {
        // For a 12-byte value, the first call passes no buffer and gets success with size 12; the
        // buffer grows to 12 and the second call fills it. A zero-length value returns on the
        // first call with no data.
        DWORD size = static_cast<DWORD>(value.data.size());
        const LONG status =
            RegQueryValueExW(handle.get(), name.c_str(), nullptr, &value.type,
                             value.data.empty() ? nullptr : value.data.data(), &size);
        if (status == ERROR_FILE_NOT_FOUND) return std::nullopt;
        if (status == ERROR_MORE_DATA || (status == ERROR_SUCCESS && value.data.size() < size)) {
            value.data.resize(size);
            continue;
        }
        if (status != ERROR_SUCCESS) {
            throw RegistryError("registry value cannot be read");
        }
        // Trims the buffer when the value shrank after its size was asked.
        value.data.resize(size);
        return value;
    }
}

std::string Narrow(const std::wstring& name) {
    std::string text;
    // Characters outside ASCII become '?' because the exception text is narrow.
    for (wchar_t c : name) text.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return text;
}

[[noreturn]] void ThrowWrongType(const std::wstring& name) {
    throw RegistryError("registry value \"" + Narrow(name) + "\" has another type");
}

bool Write(HKEY root, const std::wstring& key, const std::wstring& name, DWORD type,
           const void* data, DWORD size) {
    const UniqueRegKey handle = OpenKey(root, key);
    if (!handle) return false;
    if (RegSetValueExW(handle.get(), name.c_str(), 0, type, static_cast<const BYTE*>(data), size) !=
        ERROR_SUCCESS) {
        throw RegistryError("registry value \"" + Narrow(name) + "\" cannot be written");
    }
    return true;
}

}  // namespace

bool RegKeyOpens(HKEY root, const std::wstring& key) {
    // A key that opens only for reading gives false.
    return static_cast<bool>(OpenKey(root, key));
}

std::optional<DWORD> RegValueType(HKEY root, const std::wstring& key, const std::wstring& name) {
    const UniqueRegKey handle = OpenKey(root, key);
    if (!handle) return std::nullopt;
    DWORD type = REG_NONE;
    // Any failure, not only a missing value, gives nothing.
    if (RegQueryValueExW(handle.get(), name.c_str(), nullptr, &type, nullptr, nullptr) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    return type;
}

std::optional<std::wstring> ReadRegString(HKEY root, const std::wstring& key,
                                          const std::wstring& name) {
    const auto raw = ReadRaw(root, key, name);
    if (!raw) return std::nullopt;
    if (raw->type != REG_SZ && raw->type != REG_EXPAND_SZ) ThrowWrongType(name);
    // The stored text need not end with a zero; it ends at the first one if it does.
    std::wstring text(raw->data.size() / sizeof(wchar_t), L'\0');
    if (!text.empty()) std::memcpy(text.data(), raw->data.data(), text.size() * sizeof(wchar_t));
    const auto end = text.find(L'\0');
    if (end != std::wstring::npos) text.resize(end);
    return text;
}

std::optional<std::int32_t> ReadRegInteger(HKEY root, const std::wstring& key,
                                           const std::wstring& name) {
    const auto raw = ReadRaw(root, key, name);
    if (!raw) return std::nullopt;
    // Exactly four bytes are required; 0xFFFFFFFF reads as -1.
    if (raw->type != REG_DWORD || raw->data.size() != sizeof(DWORD)) ThrowWrongType(name);
    DWORD value = 0;
    std::memcpy(&value, raw->data.data(), sizeof value);
    return static_cast<std::int32_t>(value);
}

bool WriteRegString(HKEY root, const std::wstring& key, const std::wstring& name,
                    const std::wstring& value) {
    // The size counts the terminating zero, so "abc" is 8 bytes.
    const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    return Write(root, key, name, REG_SZ, value.c_str(), bytes);
}

bool WriteRegInteger(HKEY root, const std::wstring& key, const std::wstring& name,
                     std::int32_t value) {
    // -1 is stored as 0xFFFFFFFF.
    const auto data = static_cast<DWORD>(value);
    return Write(root, key, name, REG_DWORD, &data, sizeof data);
}

bool CreateRegKey(HKEY root, const std::wstring& key) {
    HKEY handle = nullptr;
    // RegCreateKeyExW also opens a key that already exists, so an existing key gives true; the
    // handle is closed at once.
    if (RegCreateKeyExW(root, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr,
                        &handle, nullptr) != ERROR_SUCCESS)
        return false;
    RegCloseKey(handle);
    return true;
}

bool DeleteRegValue(HKEY root, const std::wstring& key, const std::wstring& name) {
    const UniqueRegKey handle = OpenKey(root, key);
    // No key means no value, which counts as removed.
    if (!handle) return true;
    const LONG status = RegDeleteValueW(handle.get(), name.c_str());
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

// The machine's keys are not ours to write: opened for reading only. A value that cannot be
// read counts as missing, since what it describes has a fallback.
std::optional<std::vector<std::uint8_t>> ReadRegBinary(HKEY root, const std::wstring& key,
                                                       const std::wstring& name) {
    try {
        std::optional<RawValue> value = ReadRaw(root, key, name, KEY_READ);
        if (!value || value->type != REG_BINARY) return std::nullopt;
        return std::vector<std::uint8_t>(value->data.begin(), value->data.end());
    } catch (const RegistryError&) {
        return std::nullopt;
    }
}

}  // namespace tessera::win
