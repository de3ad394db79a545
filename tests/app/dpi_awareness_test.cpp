// tessera.exe declares per-monitor DPI awareness in its manifest; without it the system
// hands a scaled monitor a virtualised rectangle (2560 x 1440 for 3840 x 2160 at 150 %).
// This test program is linked with the same manifest resource, so its thread starts as
// the program's does; the second test checks that the program carries exactly that
// resource.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "support/program_runs.h"
#include "win/desktop/dpi.h"

namespace tessera::testing {
namespace {

namespace fs = std::filesystem;

// The manifest resource a program starts with.
std::optional<std::string> ManifestOf(const fs::path& program) {
    const HMODULE module = LoadLibraryExW(
        program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module) return std::nullopt;
    std::optional<std::string> manifest;
    if (HRSRC resource = FindResourceW(module, CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST)) {
        const HGLOBAL data = LoadResource(module, resource);
        const auto* bytes = static_cast<const char*>(LockResource(data));
        if (bytes) manifest.emplace(bytes, SizeofResource(module, resource));
    }
    FreeLibrary(module);
    return manifest;
}

TEST(DpiAwareness, TheProgramsThreadIsPerMonitorAware) {
    EXPECT_EQ(GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext()),
              DPI_AWARENESS_PER_MONITOR_AWARE);
    const win::DpiAwareness awareness = win::ThreadDpiAwareness();
    EXPECT_TRUE(awareness == win::DpiAwareness::PerMonitorV2 ||
                awareness == win::DpiAwareness::PerMonitor);
}

TEST(DpiAwareness, TheProgramCarriesTheManifestOfThisTest) {
    const fs::path program = BuiltProgram(L"src\\app\\tessera.exe");
    const std::optional<std::string> shipped = ManifestOf(program);
    const std::optional<std::string> tested = ManifestOf(ThisProgram());
    ASSERT_TRUE(shipped.has_value()) << program.string();
    ASSERT_TRUE(tested.has_value());
    EXPECT_EQ(*shipped, *tested);
    EXPECT_NE(shipped->find("PerMonitorV2"), std::string::npos);
}

}  // namespace
}  // namespace tessera::testing
