/*
 * Turns a command's argument list into calls on the handlers it is given. Each argument is either
 * positional, the "--" end marker, a flag or an option, and an option takes its value after "=" or
 * from the next argument. Every fault goes through UsageError, which throws CliError with
 * kExitUsage, so callers never check a return code.
 */
#include "cli/argument_reader.h"

namespace tessera::cli {

void UsageError(const std::wstring& message) {
    throw CliError(message + L"\n" + Tr(L"詳しくは tessera-cli help を参照してください。"),
                   kExitUsage);
}

void BadValue(const std::wstring& option, const std::wstring& value, const std::wstring& expected) {
    UsageError(Tr(L"--%1 の値が正しくありません: \"%2\"", option, value) + L"\n" + expected);
}

void ReadArguments(const std::vector<std::wstring>& args,
                   const std::map<std::wstring, OptionHandler>& options,
                   const std::function<void(const std::wstring&)>& positional,
                   const std::map<std::wstring, FlagHandler>& flags) {
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::wstring& arg = args[i];
        // A lone "-" is shorter than two characters, so it is positional like any argument without
        // a leading dash, and so is everything after "--".
        if (optionsEnded || arg.size() < 2 || arg[0] != L'-') {
            positional(arg);
            continue;
        }
        if (arg == L"--") {
            optionsEnded = true;
            continue;
        }
        // One or two leading dashes both work: "-style=tile" and "--style=tile" both give the body
        // "style=tile" and the name "style".
        const std::wstring body = arg.substr(arg.starts_with(L"--") ? 2 : 1);
        const auto equals = body.find(L'=');
        const std::wstring name = body.substr(0, equals);
        // Flags are looked up before options, so a name in both maps acts as a flag.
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
            // The next argument is taken even if it starts with a dash, so "--offset -30,15" gives
            // the value "-30,15".
            handler->second(args[++i]);
        } else {
            UsageError(Tr(L"オプション --%1 に値がありません", name));
        }
    }
}

std::function<void(const std::wstring&)> NoPositional(const std::wstring& command) {
    return [command](const std::wstring& arg) {
        UsageError(Tr(L"%1 に余分な引数があります: %2", command, arg));
    };
}

}  // namespace tessera::cli
