// Lines for standard output and standard error through C stdio.
#include "core/ConsoleLines.h"

#include <cstdio>

#include "core/ProgramInfo.h"

namespace gridon {
namespace {

void Write(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

}  // namespace

void WriteOut(std::string_view text) {
  Write(stdout, text);
  std::fflush(stdout);
}

void WriteErr(std::string_view text) { Write(stderr, text); }

void ReportError(std::string_view message) {
  Write(stderr, kProgramName);
  Write(stderr, ": ");
  Write(stderr, message);
  Write(stderr, "\n");
}

}  // namespace gridon
