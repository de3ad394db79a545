#pragma once
// File-name rules shared by the program's own files (settings, list) and its title.
#include <string>
#include <string_view>

namespace tessera {

// A path split at its last backslash, slash or colon. Forward slashes separate folders on
// Windows too; a drive's colon stays with the folder ("C:" of "C:a.bmp").
struct PathParts {
    std::wstring_view folder;   // before the separator ("C:\x" of "C:\x\a.bmp", "C:")
    std::wstring_view name;     // after it; the whole path when there is no separator
    std::wstring_view leading;  // everything before the name, separator included
    bool separated = false;
};
PathParts SplitPath(std::wstring_view path);
// The folder part with one trailing separator ("C:" becomes "C:\"); empty without one.
std::wstring FolderWithSeparator(std::wstring_view path);

// The path with its extension replaced ("ini" and ".ini" both give ".ini"); an empty
// extension removes the old one.
std::wstring ChangeFileExtension(std::wstring_view path, std::wstring_view extension);
// The text after the last backslash, slash or colon.
std::wstring ExtractFileName(std::wstring_view path);
// ExtractFileName less everything from its last ".": C:\app.beta.exe -> app.beta.
std::wstring FileNameWithoutExtension(std::wstring_view path);

}  // namespace tessera
