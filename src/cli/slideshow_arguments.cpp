#include "cli/slideshow_arguments.h"

#include <map>

#include "cli/argument_reader.h"
#include "core/text/translation.h"

namespace tessera::cli {
namespace {

std::map<std::wstring, OptionHandler> SetupOptions(SlideshowSetup& setup) {
    return {
        {L"from",
         [&](const std::wstring& v) {
             if (v.empty()) UsageError(Tr(L"--from にはフォルダーかリスト ファイルを指定します。"));
             setup.sources.push_back(v);
         }},
        {L"every",
         [&](const std::wstring& v) {
             setup.every = Require(ParseInterval(v), L"every", v,
                                   TrLater(L"間隔は 30s、15m、2h、1d のように数と単位 (s 秒、m 分、"
                                           L"h 時間、d 日) で、10s 以上 366d 以下です。"));
         }},
        {L"at",
         [&](const std::wstring& v) {
             setup.at = Require(ParseTimesOfDay(v), L"at", v,
                                TrLater(L"時刻は HH:MM で、複数のときはコンマで区切ります (例: "
                                        L"8:00,12:30)。"));
         }},
        {L"order",
         [&](const std::wstring& v) {
             setup.order =
                 Require(ParsePictureOrder(v), L"order", v,
                         TrLater(L"順序は sequential (名前順) または shuffle (シャッフル) です。"));
         }},
        {L"monitors",
         [&](const std::wstring& v) {
             setup.monitors =
                 Require(ParseMonitorMode(v), L"monitors", v,
                         TrLater(L"モニターの使い方は each、same、span、one のどれかです。"));
         }},
        {L"style",
         [&](const std::wstring& v) {
             setup.style =
                 Require(ParseStyle(v), L"style", v,
                         TrLater(L"表示スタイルは 0〜5 または center, tile, stretch, fit, fill, "
                                 L"span です。"));
         }},
        {L"position",
         [&](const std::wstring& v) {
             const auto position = ParsePosition(v);
             setup.position = Require(
                 position == ImagePosition::Offset ? std::nullopt : position, L"position", v,
                 TrLater(L"位置は 0〜9 または default, center, left, right, top, bottom, "
                         L"top-left, bottom-left, top-right, bottom-right です。"));
         }},
        {L"background",
         [&](const std::wstring& v) {
             setup.background =
                 Require(ParseColor(v), L"background", v,
                         TrLater(L"色は #RRGGBB、R,G,B (各 0〜255) または desktop で指定します。"));
         }},
    };
}

// The whole-desktop style and the desk belong to the mode that spans the desktop.
void CheckSpan(const SlideshowSetup& setup) {
    const bool span = setup.monitors == MonitorMode::Span;
    if (setup.style == DisplayStyle::Span && !span)
        UsageError(Tr(L"--style span は --monitors span と一緒に指定してください。"));
    if (setup.style && setup.style != DisplayStyle::Span && span)
        UsageError(
            Tr(L"--monitors span では画像がデスクトップ全体を覆うので、--style は要りません。"));
    if (setup.physical && !span)
        UsageError(Tr(L"--physical は --monitors span と一緒に指定してください。"));
}

}  // namespace

SlideshowCommand ParseSlideshow(const std::vector<std::wstring>& args) {
    SlideshowCommand command;
    ReadArguments(args, SetupOptions(command.setup), NoPositional(L"slideshow"),
                  {{L"physical", [&] { command.setup.physical = true; }},
                   {L"stop", [&] { command.stop = true; }}});
    if (command.stop && args.size() > 1)
        UsageError(Tr(L"--stop はほかのオプションと一緒には指定できません。"));
    CheckSpan(command.setup);
    return command;
}

SlideshowSettings SettingsOf(const SlideshowSetup& setup, const SlideshowSettings& stored) {
    SlideshowSettings settings;
    settings.running = true;
    settings.hotkeys = stored.hotkeys;
    settings.notificationIcon = stored.notificationIcon;
    settings.sources = setup.sources;
    // Times of day alone change only at those times.
    if (setup.at) settings.every = 0;
    settings.every = setup.every.value_or(settings.every);
    settings.at = setup.at.value_or(settings.at);
    settings.order = setup.order.value_or(settings.order);
    settings.monitors = setup.monitors.value_or(settings.monitors);
    settings.style = setup.style.value_or(settings.style);
    settings.position = setup.position.value_or(settings.position);
    settings.background = setup.background.value_or(settings.background);
    settings.physical = setup.physical;
    return settings;
}

int ParseStep(std::wstring_view command, const std::vector<std::wstring>& args) {
    int monitor = -1;
    ReadArguments(args,
                  {{L"monitor",
                    [&](const std::wstring& v) {
                        const auto list = ParseMonitorList(v);
                        const bool one = list && list->size() == 1;
                        monitor = Require(one ? std::optional<int>(list->front()) : std::nullopt,
                                          L"monitor", v,
                                          TrLater(L"モニターは番号 (1 から) で指定します。"));
                    }}},
                  NoPositional(std::wstring(command)));
    return monitor;
}

void ParseNoArguments(std::wstring_view command, const std::vector<std::wstring>& args) {
    if (!args.empty())
        UsageError(Tr(L"%1 に引数は要りません: %2", std::wstring(command), args.front()));
}

}  // namespace tessera::cli
