#pragma once

/// Shows a developer the latest lines of the log at http://127.0.0.1:PORT/. It listens on loopback only, because it
/// cannot tell who is asking, and it takes no commands.
namespace remote_console {

/// Port 0 means any free one. Answers the port, or 0 after logging why it cannot listen.
int Start(int port, bool forwardLog);
void Stop();

}  // namespace remote_console
