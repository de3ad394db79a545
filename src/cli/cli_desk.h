#pragma once
// The desk of tessera-cli: the physical descriptions the program stored in tessera.ini
// beside tessera-cli.exe, with the command line's overrides for one run, and the monitors'
// identities and screen sizes for the monitors command.
#include <string>

#include "cli/cli_arguments.h"
#include "core/desk/physical_layout.h"
#include "core/screen.h"

namespace tessera::cli {

// One entry per monitor of `screen`. Throws CliError for an override of a monitor that
// does not exist, or for places given for some monitors while others have none.
PhysicalDesk RequestedDesk(const DeskOverrides& overrides, const TMyScreen& screen);

// "  識別子: KEY  画面: W x H mm (EDID)" for each monitor, in list order.
std::vector<std::wstring> DescribeScreens(const TMyScreen& screen);

}  // namespace tessera::cli
