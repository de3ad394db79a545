#pragma once
// Folders of the shell by their CSIDL number, with a trailing backslash, as the dialogs
// start in them.
#include <string>

namespace tessera::win {

// Empty when the shell does not know the folder.
std::wstring SpecialFolderPath(int csidl);
std::wstring PicturesFolder();

}  // namespace tessera::win
