#pragma once
// Reading tessera-cli's arguments: options "--name value" or "--name=value", flags "--name",
// everything else positional; and the usage errors every command reports the same way.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_arguments.h"
#include "core/text/translation.h"

namespace tessera::cli {

using OptionHandler = std::function<void(const std::wstring& value)>;
using FlagHandler = std::function<void()>;

// Throws CliError with the usage exit code; the message ends with where to find help.
[[noreturn]] void UsageError(const std::wstring& message);
// "--OPTION の値が正しくありません" with the value and what the option takes.
[[noreturn]] void BadValue(const std::wstring& option, const std::wstring& value,
                           const std::wstring& expected);

// `expected` is the text that says what the option takes, translated only when shown.
template <typename T>
T Require(std::optional<T> value, const std::wstring& option, const std::wstring& text,
          const wchar_t* expected) {
    if (!value) BadValue(option, text, Tr(expected));
    return std::move(*value);
}

// Options go to their handlers, flags to theirs, everything else (and everything after
// "--") to `positional`.
void ReadArguments(const std::vector<std::wstring>& args,
                   const std::map<std::wstring, OptionHandler>& options,
                   const std::function<void(const std::wstring&)>& positional,
                   const std::map<std::wstring, FlagHandler>& flags = {});

// A command that takes no file names: one given is an error.
std::function<void(const std::wstring&)> NoPositional(const std::wstring& command);

}  // namespace tessera::cli
