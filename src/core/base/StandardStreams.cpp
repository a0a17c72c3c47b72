/*
 * Puts standard input into binary mode too on Windows, so CR LF arrives unchanged; elsewhere it
 * does nothing.
 */
#include "base/StandardStreams.h"

#if defined(_WIN32)
#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#endif

namespace vlm {

void writeStandardStreamsAsBytes() {
#if defined(_WIN32)
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  SetConsoleOutputCP(CP_UTF8);
#endif
}

}  // namespace vlm
