/*
 * Keeps the parsed command line in one function-local static, made on first use, so that readers
 * and the setter share one value.
 */
#include "app/program.h"

#include <windows.h>

#include "core/command_line.h"

namespace tessera::app {
namespace {

TMyParam& ParamSlot() {
    static TMyParam param;
    return param;
}

}  // namespace

const TMyParam& ProgramParam() {
    return ParamSlot();
}
void SetProgramParam(TMyParam param) {
    ParamSlot() = std::move(param);
}
TMyParam ParseProcessCommandLine() {
    return TMyParam(SplitCommandLine(GetCommandLineW()));
}

}  // namespace tessera::app
