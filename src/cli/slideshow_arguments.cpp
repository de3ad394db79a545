/*
 * Parses the slideshow command line and turns it into settings. ParseSlideshow hands the arguments
 * to ReadOptions, with value handlers from SetupOptions that write into the setup and flags for
 * --physical and --stop. CheckSpan then checks the options against each other. SettingsOf merges
 * the parsed setup into a SlideshowSettings, ParseStep reads the optional monitor of a step, and
 * ParseNoArguments refuses any argument. Every error is a CliError with kExitUsage and a pointer
 * to the help.
 */
#include "cli/slideshow_arguments.h"

#include <functional>
#include <map>

namespace tessera::cli {
namespace {

using OptionHandler = std::function<void(const std::wstring& value)>;

constexpr wchar_t kSeeHelp[] = L"\n詳しくは tessera-cli help を参照してください。";

[[noreturn]] void UsageError(const std::wstring& message) {
    throw CliError(message + kSeeHelp, kExitUsage);
}

// Returns the parsed value, or throws a message naming the option, the text as typed in quotes and
// the expected form. UsageError never returns, so that path needs no value.
template <typename T>
T Require(std::optional<T> value, const wchar_t* option, const std::wstring& text,
          const wchar_t* expected) {
    if (!value) {
        UsageError(L"--" + std::wstring(option) + L" の値が正しくありません: \"" + text + L"\"\n" +
                   expected);
    }
    return std::move(*value);
}

// "--name value", "--name=value" or a flag "--name"; nothing else is read.
void ReadOptions(std::wstring_view command, const std::vector<std::wstring>& args,
                 const std::map<std::wstring, OptionHandler>& options,
                 const std::map<std::wstring, std::function<void()>>& flags) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::wstring& arg = args[i];
        // Positional arguments and a bare "--" are refused; every argument must be a named option.
        if (!arg.starts_with(L"--") || arg.size() == 2)
            UsageError(std::wstring(command) + L" に余分な引数があります: " + arg);
        const std::wstring body = arg.substr(2);
        const std::size_t equals = body.find(L'=');
        const std::wstring name = body.substr(0, equals);
        // Flags are looked up before options, so a name in both maps would act as a flag. A flag
        // written with "=" is refused.
        if (const auto flag = flags.find(name); flag != flags.end()) {
            if (equals != std::wstring::npos)
                UsageError(L"オプション --" + name + L" に値は要りません");
            flag->second();
            continue;
        }
        const auto option = options.find(name);
        if (option == options.end()) UsageError(L"不明なオプションです: " + arg);
        if (equals != std::wstring::npos) {
            option->second(body.substr(equals + 1));
        } else if (i + 1 < args.size()) {
            // The next argument is taken as the value even when it starts with "--": "--every
            // --stop" passes "--stop" to --every, which then fails as an interval.
            option->second(args[++i]);
        } else {
            UsageError(L"オプション --" + name + L" に値がありません");
        }
    }
}

// Each handler writes into the caller's setup by reference, so the map must not outlive it. A
// repeated option overwrites the earlier value, except --from, whose sources accumulate in order.
std::map<std::wstring, OptionHandler> SetupOptions(SlideshowSetup& setup) {
    return {
        {L"from",
         [&](const std::wstring& v) {
             // An empty value arrives only as "--from=" or as an empty argument.
             if (v.empty()) UsageError(L"--from にはフォルダーかリスト ファイルを指定します。");
             setup.sources.push_back(v);
         }},
        {L"every",
         [&](const std::wstring& v) {
             setup.every = Require(ParseInterval(v), L"every", v,
                                   L"間隔は 30s、15m、2h、1d のように数と単位 (s 秒、m 分、h "
                                   L"時間、d 日) で、10s 以上 366d 以下です。");
         }},
        {L"at",
         [&](const std::wstring& v) {
             setup.at = Require(ParseTimesOfDay(v), L"at", v,
                                L"時刻は HH:MM で、複数のときはコンマで区切ります (例: "
                                L"8:00,12:30)。");
         }},
        {L"order",
         [&](const std::wstring& v) {
             setup.order =
                 Require(ParsePictureOrder(v), L"order", v,
                         L"順序は sequential (名前順) または shuffle (シャッフル) です。");
         }},
        {L"monitors",
         [&](const std::wstring& v) {
             setup.monitors = Require(ParseMonitorMode(v), L"monitors", v,
                                      L"モニターの使い方は each、same、span、one のどれかです。");
         }},
        {L"style",
         [&](const std::wstring& v) {
             setup.style = Require(ParseStyle(v), L"style", v,
                                   L"表示スタイルは 0〜5 または center, tile, stretch, fit, "
                                   L"fill, span です。");
         }},
        {L"position",
         [&](const std::wstring& v) {
             const auto position = ParsePosition(v);
             // An offset position is turned into a missing value, so it is refused like unreadable
             // text; these options have no way to give the offset's coordinates.
             setup.position = Require(position == ImagePosition::Offset ? std::nullopt : position,
                                      L"position", v,
                                      L"位置は 0〜9 または default, center, left, right, top, "
                                      L"bottom, top-left, bottom-left, top-right, bottom-right "
                                      L"です。");
         }},
        {L"background",
         [&](const std::wstring& v) {
             setup.background =
                 Require(ParseColor(v), L"background", v,
                         L"色は #RRGGBB、R,G,B (各 0〜255) または desktop で指定します。");
         }},
    };
}

// The whole-desktop style and the desk belong to the mode that spans the desktop.
void CheckSpan(const SlideshowSetup& setup) {
    const bool span = setup.monitors == MonitorMode::Span;
    if (setup.style == DisplayStyle::Span && !span)
        UsageError(L"--style span は --monitors span と一緒に指定してください。");
    // A style left unset passes; only an explicit style other than span clashes with span mode.
    if (setup.style && setup.style != DisplayStyle::Span && span)
        UsageError(L"--monitors span では画像がデスクトップ全体を覆うので、--style は要りません。");
    if (setup.physical && !span)
        UsageError(L"--physical は --monitors span と一緒に指定してください。");
}

}  // namespace

SlideshowCommand ParseSlideshow(const std::vector<std::wstring>& args) {
    SlideshowCommand command;
    ReadOptions(L"slideshow", args, SetupOptions(command.setup),
                {{L"physical", [&] { command.setup.physical = true; }},
                 {L"stop", [&] { command.stop = true; }}});
    // This is checked after parsing, so a bad option elsewhere is reported first. Any second
    // argument, even a repeated --stop, makes the count exceed one.
    if (command.stop && args.size() > 1)
        UsageError(L"--stop はほかのオプションと一緒には指定できません。");
    CheckSpan(command.setup);
    return command;
}

// Only the hotkeys, start at logon and the notification icon come from the stored settings. Every
// other field not given on this command line takes the default of SlideshowSettings, and the
// sources are only those given with --from.
SlideshowSettings SettingsOf(const SlideshowSetup& setup, const SlideshowSettings& stored) {
    SlideshowSettings settings;
    settings.running = true;
    settings.hotkeys = stored.hotkeys;
    settings.startAtLogon = stored.startAtLogon;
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
    // Stays -1 when --monitor is absent.
    int monitor = -1;
    ReadOptions(command, args,
                {{L"monitor",
                  [&](const std::wstring& v) {
                      const auto list = ParseMonitorList(v);
                      // A list with exactly one entry is accepted; one with two, as in "1,2", is
                      // refused.
                      const bool one = list && list->size() == 1;
                      monitor = Require(one ? std::optional<int>(list->front()) : std::nullopt,
                                        L"monitor", v, L"モニターは番号 (1 から) で指定します。");
                  }}},
                {});
    return monitor;
}

void ParseNoArguments(std::wstring_view command, const std::vector<std::wstring>& args) {
    // Only the first extra argument is named in the message.
    if (!args.empty()) UsageError(std::wstring(command) + L" に引数は要りません: " + args.front());
}

}  // namespace tessera::cli
