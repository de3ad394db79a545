// Arbitrary text as the slideshow's settings and state files. What is read is written back
// unchanged; a state that passes its check (the text is also tried with a valid check added)
// drives every kind of step in every mode without failing, and the state after each step
// is stored and read back as it is.
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core/checked_lines.h"
#include "core/slideshow/slideshow_plan.h"
#include "core/slideshow/slideshow_settings_file.h"
#include "core/slideshow/slideshow_state_file.h"
#include "core/text_encoding.h"
#include "fuzz_support.h"

namespace {

using namespace tessera;
using tessera::fuzz::Check;

// The text with the check the state's writer would give it.
std::wstring Signed(std::wstring_view text) {
    return CheckedText(TextLines(text));
}

void CheckSettings(const std::wstring& text) {
    const auto read = ParseSlideshowSettings(text);
    const auto* settings = std::get_if<SlideshowSettings>(&read);
    if (!settings) return;
    const auto again = ParseSlideshowSettings(SlideshowSettingsText(*settings));
    Check(std::holds_alternative<SlideshowSettings>(again) &&
          std::get<SlideshowSettings>(again) == *settings);
}

void CheckStored(const SlideshowState& state) {
    const auto again = ParseSlideshowState(SlideshowStateText(state));
    Check(std::holds_alternative<SlideshowState>(again) &&
          std::get<SlideshowState>(again) == state);
}

void Drive(const SlideshowState& stored) {
    const std::vector<std::wstring> pool = {L"a.jpg", L"b.jpg", L"c.jpg"};
    const std::vector<Rect> monitors = {{0, 0, 1920, 1080}, {-1280, 0, 0, 1024}};
    SplitMix64 random(1);
    const SlideshowContext context{
        .now = 1'700'000'000, .random = random, .showable = [](const std::wstring& path) {
            return path != L"b.jpg";
        }};
    using Kind = SlideshowRequest::Kind;
    for (MonitorMode mode : {MonitorMode::Each, MonitorMode::Same, MonitorMode::One}) {
        SlideshowSettings settings;
        settings.monitors = mode;
        settings.order =
            mode == MonitorMode::Same ? PictureOrder::Sequential : PictureOrder::Shuffle;
        for (const SlideshowRequest request :
             {SlideshowRequest{Kind::Show}, SlideshowRequest{Kind::Next},
              SlideshowRequest{Kind::Previous}, SlideshowRequest{Kind::Next, 1},
              SlideshowRequest{Kind::Previous, 0}}) {
            const SlideshowPlan plan =
                PlanSlideshow(settings, stored, pool, monitors, request, context);
            Check(plan.pictures.size() == monitors.size());
            CheckStored(plan.state);
        }
    }
}

void CheckState(const std::wstring& text) {
    const auto read = ParseSlideshowState(text);
    const auto* state = std::get_if<SlideshowState>(&read);
    if (!state) return;
    CheckStored(*state);
    Drive(*state);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::wstring text = DecodeUtf8(ByteView(data, size));
    CheckSettings(text);
    CheckState(text);
    CheckState(Signed(text));
    return 0;
}
