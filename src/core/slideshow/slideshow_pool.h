#pragma once
// The pool the slideshow draws from: the sources' pictures, each once (whatever the case of
// its path), a folder's in the natural order of their paths (写真2 before 写真10).
#include <string>
#include <vector>

namespace tessera {

// Uses the installed collation (core/text_compare.h).
std::vector<std::wstring> NaturalPool(std::vector<std::wstring> paths);

// What one source gave: a folder's pictures are put in natural order, a list keeps the
// order its user gave it.
struct GatheredSource {
    std::vector<std::wstring> paths;
    bool natural = false;
};

// The sources' pictures one source after the other, each once: a picture that an earlier
// source has too stays where it came first.
std::vector<std::wstring> JoinPool(std::vector<GatheredSource> sources);

}  // namespace tessera
