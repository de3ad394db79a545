#pragma once
// Makes a text that Tr finds no translation of (in a language a test installed) fail the
// test: on the main thread at once, from any other thread when the test program ends,
// naming the texts. CTest runs every test case in a process of its own.
namespace tessera::testing {

void FailOnMissingTranslations();
// Whether texts were missing on other threads; main prints them and fails.
bool ReportMissingTranslationsOfOtherThreads();

}  // namespace tessera::testing
