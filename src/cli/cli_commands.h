#pragma once
// The commands of tessera-cli. Each returns the exit code or throws CliError.
#include "cli/cli_arguments.h"
#include "cli/slideshow_arguments.h"
#include "core/slideshow/slideshow_plan.h"

namespace tessera::cli {

int ListMonitors();
int RunCompose(const ComposeRequest& request);
int RunSet(const SetRequest& request);
int RunFollow(const FollowRequest& request);
// The resident in this process (watch, follow --watch).
int RunWatch(const FollowRequest& request);
int RunSlideshow(const SlideshowCommand& command);
// next and previous.
int RunStep(SlideshowRequest::Kind kind, int monitor);
// pause (true) and resume.
int RunPause(bool pause);
int RunStatus();
void ShowUsage(bool toError);
int ShowVersion();

}  // namespace tessera::cli
