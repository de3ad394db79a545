#pragma once
// The pool the slideshow draws from: the sources' pictures, each once (whatever the case of
// its path), in the natural order of their paths (写真2 before 写真10).
#include <string>
#include <vector>

namespace tessera {

// Uses the installed collation (core/text_compare.h).
std::vector<std::wstring> NaturalPool(std::vector<std::wstring> paths);

}  // namespace tessera
