/*
 * Copies the arguments into owned strings and exposes them as a null-terminated pointer array.
 */
#include "base/CommandLine.h"

#if defined(_WIN32)
#include <windows.h>
#include <shellapi.h>

#include "base/WideText.h"
#endif

namespace vlm {
namespace {

#if defined(_WIN32)
bool readWideCommandLine(std::vector<std::string>& texts) {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (arguments == nullptr) return false;
  for (int i = 0; i < count; ++i) texts.push_back(narrow(arguments[i]));
  LocalFree(arguments);
  return true;
}
#endif

}  // namespace

ProgramArguments::ProgramArguments(int argc, char** argv) {
#if defined(_WIN32)
  if (!readWideCommandLine(texts_)) texts_.assign(argv, argv + argc);
#else
  texts_.assign(argv, argv + argc);
#endif
  // Pointers are taken only once texts_ is complete: growing the vector could move the strings,
  // and short strings may hold their characters inside the object.
  for (std::string& text : texts_) pointers_.push_back(text.data());
  pointers_.push_back(nullptr);
}

}  // namespace vlm
