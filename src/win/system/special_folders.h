#pragma once
// The user's special folders (pictures, documents) as paths with a trailing "\".
#include <string>

namespace tessera::win {

// SHGetSpecialFolderLocation of a CSIDL value; empty when the system has none.
std::wstring SpecialFolderPath(int csidl);
std::wstring PictureFolder();   // CSIDL_MYPICTURES
std::wstring DocumentFolder();  // CSIDL_PERSONAL

}  // namespace tessera::win
