#pragma once

namespace tavigo {

// The exit status of every `tavigo` invocation, as scripts read it.
enum class TavigoExitCode : int {
    done = 0,
    // The command was understood but not carried out (an extension below a minute, say).
    refused = 1,
    // The command line itself is wrong.
    usage = 2,
    // The command needs a running session and there is none.
    nothingRunning = 3,
    // No running Tavigo to talk to (or no session bus to find one on).
    noInstance = 4,
};

}  // namespace tavigo
