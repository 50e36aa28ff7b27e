#pragma once

namespace ink {

// The whole "-silent" run of the program: argv[1] is "-silent". No window is created; errors go
// to stderr. Returns the process exit status.
int SilentMain(int argc, char** argv);

}  // namespace ink
