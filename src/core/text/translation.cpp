#include "core/text/translation.h"

#include <atomic>

namespace tessera {
namespace {

// The texts of the user interface are process-wide, like the locale they stand for: the
// tables of captions and the messages of every layer read them, so the catalogue is not
// handed down through every owner. It changes only at start and in tests.
std::atomic<const TextCatalogue*> installedCatalogue{nullptr};
std::atomic<MissingTranslationHandler> missingHandler{nullptr};

}  // namespace

std::wstring Tr(std::wstring_view japanese) {
    const TextCatalogue* catalogue = installedCatalogue.load(std::memory_order_acquire);
    if (!catalogue || japanese.empty()) return std::wstring(japanese);
    if (const std::wstring* text = catalogue->Find(japanese)) return *text;
    if (const MissingTranslationHandler handler = missingHandler.load()) handler(japanese);
    return std::wstring(japanese);
}

InterfaceLanguage CurrentInterfaceLanguage() {
    const TextCatalogue* catalogue = installedCatalogue.load(std::memory_order_acquire);
    return catalogue ? catalogue->Language() : InterfaceLanguage::Japanese;
}

TranslationScope::TranslationScope(const TextCatalogue* catalogue)
    : previous_(installedCatalogue.exchange(catalogue, std::memory_order_acq_rel)) {}

TranslationScope::~TranslationScope() {
    installedCatalogue.store(previous_, std::memory_order_release);
}

void SetMissingTranslationHandler(MissingTranslationHandler handler) {
    missingHandler.store(handler);
}

}  // namespace tessera
