#pragma once
// The texts of the interface in one language other than Japanese: each translation kept
// under the Japanese text the program shows, which is the key.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/text/interface_language.h"

namespace tessera {

class TextCatalogue {
    // Looks up a view without making a string of it for every lookup.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::wstring_view key) const {
            return std::hash<std::wstring_view>{}(key);
        }
    };

public:
    using Texts = std::unordered_map<std::wstring, std::wstring, KeyHash, std::equal_to<>>;

    explicit TextCatalogue(InterfaceLanguage language) : language_(language) {}

    InterfaceLanguage Language() const { return language_; }
    // A later text for the same key replaces the earlier one.
    void Add(std::wstring key, std::wstring text) { texts_[std::move(key)] = std::move(text); }
    // The translation of `key`, or null when the catalogue has none.
    const std::wstring* Find(std::wstring_view key) const {
        const auto found = texts_.find(key);
        return found == texts_.end() ? nullptr : &found->second;
    }
    std::size_t Size() const { return texts_.size(); }
    // Every key with its translation, in no particular order.
    const Texts& Entries() const { return texts_; }

private:
    InterfaceLanguage language_;
    Texts texts_;
};

}  // namespace tessera
