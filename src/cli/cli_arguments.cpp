/*
 * Parses tessera-cli's textual values (colours, styles, positions, tile origins, points, monitor
 * lists, per-monitor millimetres) into optionals and builds the compose, set and follow requests
 * from the argument list. A parser returns nullopt on bad text, and the option handlers turn that
 * into a usage error through Require and BadValue. ParseCompose merges the picture, output and
 * desk option maps over shared state: picture options write into one pending Picture, which each
 * positional path copies into the request. The rules that join several options are checked after
 * reading.
 */
#include "cli/cli_arguments.h"

#include <array>
#include <cwctype>
#include <functional>
#include <limits>
#include <map>

#include "core/codecs/format_list.h"
#include "core/codecs/image_format.h"
#include "core/desk/millimetres.h"
#include "core/text/translation.h"
#include "core/tile_anchor.h"

namespace tessera::cli {
namespace {

// Only ASCII A to Z are folded, by adding 32, so names match without locale rules and other
// characters pass unchanged.
std::wstring Lower(std::wstring_view text) {
    std::wstring lower;
    for (wchar_t c : text)
        lower.push_back(c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c + 32) : c);
    return lower;
}

// A decimal integer (optional minus sign) in int32.
std::optional<std::int32_t> ParseInteger(std::wstring_view text) {
    bool negative = false;
    if (!text.empty() && (text[0] == L'-' || text[0] == L'+')) {
        negative = text[0] == L'-';
        text.remove_prefix(1);
    }
    // The ten-digit limit keeps the int64 accumulator far from overflow before the range check,
    // since at most 9999999999 can build up. Leading zeros count too, so "00000000001" is refused.
    if (text.empty() || text.size() > 10) return std::nullopt;
    std::int64_t value = 0;
    for (wchar_t c : text) {
        if (c < L'0' || c > L'9') return std::nullopt;
        value = value * 10 + (c - L'0');
    }
    // Negating after accumulating lets "-2147483648" through: 2147483648 fits int64 and its
    // negation is int32's minimum.
    if (negative) value = -value;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

// There is always at least one part: empty text gives one empty part, and "1,,2" gives "1", "",
// "2". Each part then fails ParseInteger. The views point into the caller's text.
std::vector<std::wstring_view> Split(std::wstring_view text, wchar_t separator) {
    std::vector<std::wstring_view> parts;
    for (;;) {
        const auto at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::wstring_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

std::optional<int> HexDigit(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    return std::nullopt;
}

// A name from the list or its index as a number.
template <std::size_t N>
std::optional<int> ParseChoice(std::wstring_view text, const std::array<const wchar_t*, N>& names) {
    // Names are compared after lowercasing, so the tables hold lowercase entries. A name match
    // wins over a number. An index is accepted only in 0..N-1: with six names "3" gives 3 and "6"
    // gives nullopt.
    const std::wstring lower = Lower(text);
    for (std::size_t i = 0; i < N; ++i) {
        if (lower == names[i]) return static_cast<int>(i);
    }
    const auto number = ParseInteger(text);
    if (number && *number >= 0 && static_cast<std::size_t>(*number) < N) return *number;
    return std::nullopt;
}

[[noreturn]] void UsageError(const std::wstring& message) {
    // The pointer to the help command goes on its own line after the message.
    throw CliError(message + L"\n" + Tr(L"詳しくは tessera-cli help を参照してください。"),
                   kExitUsage);
}

[[noreturn]] void BadValue(const std::wstring& option, const std::wstring& value,
                           const std::wstring& expected) {
    UsageError(Tr(L"--%1 の値が正しくありません: \"%2\"", option, value) + L"\n" + expected);
}

using OptionHandler = std::function<void(const std::wstring& value)>;
using FlagHandler = std::function<void()>;

// Options ("--name value" or "--name=value") go to their handlers, flags ("--name") to
// theirs, everything else (and everything after "--") to `positional`.
void ReadArguments(const std::vector<std::wstring>& args,
                   const std::map<std::wstring, OptionHandler>& options,
                   const std::function<void(const std::wstring&)>& positional,
                   const std::map<std::wstring, FlagHandler>& flags = {}) {
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::wstring& arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != L'-') {
            positional(arg);
            continue;
        }
        if (arg == L"--") {
            optionsEnded = true;
            continue;
        }
        const std::wstring body = arg.substr(arg.starts_with(L"--") ? 2 : 1);
        const auto equals = body.find(L'=');
        const std::wstring name = body.substr(0, equals);
        if (const auto flag = flags.find(name); flag != flags.end()) {
            if (equals != std::wstring::npos)
                UsageError(Tr(L"オプション --%1 に値は要りません", name));
            flag->second();
            continue;
        }
        const auto handler = options.find(name);
        if (handler == options.end()) UsageError(Tr(L"不明なオプションです: %1", arg));
        if (equals != std::wstring::npos) {
            handler->second(body.substr(equals + 1));
        } else if (i + 1 < args.size()) {
            handler->second(args[++i]);
        } else {
            UsageError(Tr(L"オプション --%1 に値がありません", name));
        }
    }
}

// `expected` is the text that says what the option takes, translated only when it is shown.
template <typename T>
T Require(std::optional<T> value, const std::wstring& option, const std::wstring& text,
          const wchar_t* expected) {
    // `expected` arrives only marked by TrLater and is given to Tr only when the value was
    // refused.
    if (!value) BadValue(option, text, Tr(expected));
    return *value;
}

// These help texts are only marked for translation here. Require translates them when a value is
// refused.
const wchar_t* const kColorHelp =
    TrLater(L"色は #RRGGBB、R,G,B (各 0〜255) または desktop で指定します。");
const wchar_t* const kStyleHelp =
    TrLater(L"表示スタイルは 0〜5 または center, tile, stretch, fit, fill, span です。");
const wchar_t* const kPointHelp = TrLater(L"X,Y の形の整数で指定します (例: -30,15)。");

// The name must end in an extension of a writable format. Otherwise the refusal lists every
// writable extension, joined by a translated separator.
void CheckOutputName(const std::wstring& option, const std::wstring& path) {
    const std::vector<codecs::FormatEntry> writable = codecs::WritableFormats();
    if (codecs::HasExtensionOf(writable, path)) return;
    std::wstring extensions;
    for (const std::wstring& extension : codecs::AllExtensions(writable))
        extensions += (extensions.empty() ? L"" : Tr(L"、")) + extension;
    BadValue(option, path, Tr(L"書き出せるのは %1 のファイルです。", extensions));
}

}  // namespace

std::optional<Color> ParseColor(std::wstring_view text) {
    // "desktop" is checked first and in any case. It returns the reference to the desktop
    // background colour, not an RGB value.
    if (Lower(text) == L"desktop") return kDesktopBackgroundRef;
    if (text.size() == 7 && text[0] == L'#') {
        Color rgb = 0;
        // Each hex digit shifts in four bits: "#1A2B3C" builds 0x1A2B3C, which splits into red
        // 0x1A, green 0x2B and blue 0x3C.
        for (std::size_t i = 1; i < 7; ++i) {
            const auto digit = HexDigit(text[i]);
            if (!digit) return std::nullopt;
            rgb = rgb << 4 | static_cast<Color>(*digit);
        }
        return MakeRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    }
    const auto parts = Split(text, L',');
    if (parts.size() != 3) return std::nullopt;
    std::uint8_t channels[3];
    for (std::size_t i = 0; i < 3; ++i) {
        const auto value = ParseInteger(parts[i]);
        // The dash test refuses "-0", which would pass the range check. It runs only after
        // ParseInteger succeeded, so the part is not empty there. A "+" sign is still accepted.
        if (!value || *value < 0 || *value > 255 || parts[i][0] == L'-') return std::nullopt;
        channels[i] = static_cast<std::uint8_t>(*value);
    }
    return MakeRgb(channels[0], channels[1], channels[2]);
}

std::optional<DisplayStyle> ParseStyle(std::wstring_view text) {
    static constexpr std::array<const wchar_t*, 6> kNames = {L"center", L"tile", L"stretch",
                                                             L"fit",    L"fill", L"span"};
    // The matched index becomes the style's value, so kNames must follow DisplayStyle's order:
    // "fit" and "3" both give the fourth enumerator.
    const auto index = ParseChoice(text, kNames);
    if (!index) return std::nullopt;
    return static_cast<DisplayStyle>(*index);
}

std::optional<ImagePosition> ParsePosition(std::wstring_view text) {
    static constexpr std::array<const wchar_t*, 11> kNames = {
        L"default",  L"center",      L"left",      L"right",        L"top",   L"bottom",
        L"top-left", L"bottom-left", L"top-right", L"bottom-right", L"offset"};
    // The same index rule holds for ImagePosition: these eleven names must follow its order,
    // 0..10.
    const auto index = ParseChoice(text, kNames);
    if (!index) return std::nullopt;
    return static_cast<ImagePosition>(*index);
}

std::optional<TileOrigin> ParseTileOrigin(std::wstring_view text) {
    const std::wstring lower = Lower(text);
    // "default" and "each" map to the named constants. Only these two words are checked before the
    // text is read as a number.
    if (lower == L"default") return kTileOriginDefault;
    if (lower == L"each") return kTileOriginEachMonitor;
    const auto number = ParseInteger(text);
    if (!number || *number < 1) return std::nullopt;
    // Monitor numbers count from 1 on the command line and from 0 inside, so "2" gives index 1,
    // and "0" or a negative number is refused.
    return *number - 1;
}

std::optional<Point> ParsePoint(std::wstring_view text) {
    const auto parts = Split(text, L',');
    if (parts.size() != 2) return std::nullopt;
    const auto x = ParseInteger(parts[0]);
    const auto y = ParseInteger(parts[1]);
    if (!x || !y) return std::nullopt;
    return Point{*x, *y};
}

std::optional<std::vector<int>> ParseMonitorList(std::wstring_view text) {
    // "all" gives the empty list that Picture reads as every monitor. Duplicates are kept as
    // given, so "1,1" gives {0, 0}.
    if (Lower(text) == L"all") return std::vector<int>{};
    std::vector<int> indices;
    for (std::wstring_view part : Split(text, L',')) {
        const auto number = ParseInteger(part);
        if (!number || *number < 1) return std::nullopt;
        indices.push_back(*number - 1);
    }
    return indices;
}

namespace {

// Options that shape the pictures named after them.
std::map<std::wstring, OptionHandler> PictureOptions(Picture& next) {
    // The handlers hold `next` and its params by reference, so the map is usable only while `next`
    // lives. In ParseCompose both last until ReadArguments returns.
    WallpaperParams& params = next.params;
    return {
        {L"style",
         [&](const std::wstring& v) {
             params.Style = Require(ParseStyle(v), L"style", v, kStyleHelp);
         }},
        {L"position",
         [&](const std::wstring& v) {
             params.Position =
                 Require(ParsePosition(v), L"position", v,
                         TrLater(L"位置は 0〜10 または default, center, left, right, top, bottom, "
                                 L"top-left, bottom-left, top-right, bottom-right, offset です。"));
         }},
        {L"origin",
         [&](const std::wstring& v) {
             params.Origin = Require(
                 ParseTileOrigin(v), L"origin", v,
                 TrLater(L"並べて表示の基準は default、each またはモニター番号 (1 から) です。"));
         }},
        {L"offset",
         [&](const std::wstring& v) {
             // One option sets both offset coordinates together. Both must parse, or neither
             // changes.
             const Point offset = Require(ParsePoint(v), L"offset", v, kPointHelp);
             params.OffsetX = offset.x;
             params.OffsetY = offset.y;
         }},
        {L"background",
         [&](const std::wstring& v) {
             params.BackgroundColor = Require(ParseColor(v), L"background", v, kColorHelp);
         }},
        {L"outside",
         [&](const std::wstring& v) {
             params.OutsideColor = Require(ParseColor(v), L"outside", v, kColorHelp);
         }},
        {L"monitor",
         [&](const std::wstring& v) {
             // Each --monitor replaces the list for the pictures that follow rather than adding to
             // it.
             next.monitors =
                 Require(ParseMonitorList(v), L"monitor", v,
                         TrLater(L"モニターは番号 (1 から) をコンマで区切るか all で指定します。"));
         }},
    };
}

// "N=a,b,...": a monitor number from 1 and `count` lengths in millimetres that `valid` accepts.
std::optional<std::pair<int, std::vector<double>>> ParseMonitorMm(std::wstring_view text,
                                                                  std::size_t count,
                                                                  bool (*valid)(double)) {
    // "2=597.7,336.2" with count 2 splits at the first '=' into the number 2 and the lengths,
    // giving index 1 and {597.7, 336.2}. A missing '=', a number below 1 or any length that
    // `valid` refuses rejects the whole value.
    const std::size_t equals = text.find(L'=');
    if (equals == std::wstring_view::npos) return std::nullopt;
    const auto number = ParseInteger(text.substr(0, equals));
    const auto values = ParseMmList(text.substr(equals + 1), count);
    if (!number || *number < 1 || !values) return std::nullopt;
    for (double value : *values) {
        if (!valid(value)) return std::nullopt;
    }
    return std::pair{*number - 1, *values};
}

// The desk stated for this run; each option may be given once per monitor.
std::map<std::wstring, OptionHandler> DeskOptions(DeskOverrides& desk) {
    // The shared lambda keeps one parse-and-require path, and each handler supplies only its
    // count, range check and help text.
    const auto values = [](const std::wstring& option, const std::wstring& v, std::size_t count,
                           bool (*valid)(double), const wchar_t* expected) {
        return Require(ParseMonitorMm(v, count, valid), option, v, expected);
    };
    return {
        {L"screen-mm",
         [&, values](const std::wstring& v) {
             const auto [index, mm] =
                 values(L"screen-mm", v, 2, IsValidScreenMm,
                        TrLater(L"モニター番号=幅,高さ (mm、10〜10000) で指定します "
                                L"(例: 2=597.7,336.2)。"));
             // A later option for the same monitor overwrites the map entry, so the last value
             // given counts.
             desk.screens[index] = {mm[0], mm[1]};
         }},
        {L"bezel-mm",
         [&, values](const std::wstring& v) {
             const auto [index, mm] =
                 values(L"bezel-mm", v, 4, IsValidBezelMm,
                        TrLater(L"モニター番号=左,上,右,下 (mm、0〜500) で指定します "
                                L"(例: 1=9.5,9.5,9.5,21)。"));
             desk.bezels[index] = {mm[0], mm[1], mm[2], mm[3]};
         }},
        {L"desk-mm",
         [&, values](const std::wstring& v) {
             const auto [index, mm] =
                 values(L"desk-mm", v, 2, IsValidDeskMm,
                        TrLater(L"モニター番号=X,Y (画面の左上の位置、mm) で指定します "
                                L"(例: 2=-620,12)。"));
             desk.places[index] = {mm[0], mm[1]};
         }},
    };
}

// Options that say what becomes of the composed wallpaper.
std::map<std::wstring, OptionHandler> OutputOptions(ComposeRequest& request) {
    return {
        {L"output",
         [&](const std::wstring& v) {
             // The extension is checked while reading, so a bad output name stops parsing before
             // anything is composed.
             CheckOutputName(L"output", v);
             request.output = v;
         }},
        {L"file-image",
         [&](const std::wstring& v) {
             CheckOutputName(L"file-image", v);
             request.fileImage = v;
         }},
        {L"set", [&](const std::wstring& v) { request.setPath = v; }},
        {L"anchor",
         [&](const std::wstring& v) {
             // "auto" is accepted in any case, and any other value must parse as a tile anchor.
             // The text itself is stored and decided later by the command.
             if (Lower(v) != L"auto" && !ParseTileAnchor(v)) {
                 BadValue(L"anchor", v, Tr(L"基点は primary、desktop または auto です。"));
             }
             request.anchor = v;
         }},
    };
}

}  // namespace

// Picture options apply to every picture named after them, until they are given again.
ComposeRequest ParseCompose(const std::vector<std::wstring>& args) {
    ComposeRequest request;
    // These are the defaults before any option: anchor auto, the desktop background colour behind
    // pictures and white outside.
    request.anchor = L"auto";
    Picture next;
    next.params.BackgroundColor = kDesktopBackgroundRef;
    next.params.OutsideColor = kWhite;
    auto options = PictureOptions(next);
    // merge moves only keys the target lacks. The three maps use distinct names, so every handler
    // ends up in `options`.
    options.merge(OutputOptions(request));
    options.merge(DeskOptions(request.desk));
    ReadArguments(args, options,
                  [&](const std::wstring& path) {
                      // Each path copies the current `next`, so picture options apply to every
                      // later picture until given again. "--style tile a.png b.png --style fit
                      // c.png" tiles a and b and fits c.
                      next.path = path;
                      request.pictures.push_back(next);
                  },
                  {{L"physical", [&] { request.physical = true; }}});
    if (request.pictures.empty()) UsageError(Tr(L"画像ファイルを指定してください。"));
    const DeskOverrides& desk = request.desk;
    // Any screen, bezel or desk measurement without --physical is a usage error.
    if (!request.physical && !(desk.screens.empty() && desk.bezels.empty() && desk.places.empty()))
        UsageError(
            Tr(L"--screen-mm、--bezel-mm、--desk-mm は --physical と一緒に指定してください。"));
    // Saving, writing the file image or setting is required. A compose with none of the three is
    // refused.
    if (request.output.empty() && request.fileImage.empty() && request.setPath.empty()) {
        UsageError(Tr(L"出力先 (--output、--file-image、--set のどれか) を指定してください。"));
    }
    return request;
}

SetRequest ParseSet(const std::vector<std::wstring>& args) {
    SetRequest request;
    const std::map<std::wstring, OptionHandler> options = {
        {L"style",
         [&](const std::wstring& v) {
             request.style = Require(ParseStyle(v), L"style", v, kStyleHelp);
         }},
        {L"background",
         [&](const std::wstring& v) {
             request.color = Require(ParseColor(v), L"background", v, kColorHelp);
         }},
        {L"wallpaper-origin",
         [&](const std::wstring& v) {
             request.origin = Require(ParsePoint(v), L"wallpaper-origin", v, kPointHelp);
         }},
    };
    std::vector<std::wstring> paths;
    // Paths are counted only after reading, so option errors are reported before the error about
    // the file count.
    ReadArguments(args, options, [&](const std::wstring& path) { paths.push_back(path); });
    if (paths.size() != 1) UsageError(Tr(L"壁紙にするファイルを 1 つ指定してください。"));
    request.path = paths.front();
    return request;
}

FollowRequest ParseFollow(const std::vector<std::wstring>& args) {
    FollowRequest request;
    const std::map<std::wstring, OptionHandler> options = {
        {L"new-monitor",
         [&](const std::wstring& v) {
             const std::wstring lower = Lower(v);
             // Only the two words are accepted, in any case. Anything else leaves newMonitors
             // unset because BadValue throws.
             if (lower != L"background" && lower != L"primary")
                 BadValue(L"new-monitor", v, Tr(L"background または primary です。"));
             request.newMonitors = lower == L"primary" ? NewMonitorContent::PrimaryRecipe
                                                       : NewMonitorContent::Background;
         }},
    };
    // follow takes no file names, so any positional argument is a usage error with its own
    // message.
    ReadArguments(args, options,
                  [](const std::wstring& arg) {
                      UsageError(Tr(L"follow に画像ファイルは要りません: %1", arg));
                  },
                  {{L"watch", [&] { request.watch = true; }}});
    return request;
}

}  // namespace tessera::cli
