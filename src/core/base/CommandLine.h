#pragma once
// A program's arguments as UTF-8 on every system. On Windows the narrow argv arrives in the ANSI
// code page, which loses every character outside it; the arguments are taken from the wide
// command line instead.
#include <string>
#include <vector>

namespace vlm {

class ProgramArguments {
 public:
  // argc and argv as main got them; on Windows they serve only when the wide command line
  // cannot be had.
  ProgramArguments(int argc, char** argv);
  ProgramArguments(const ProgramArguments&) = delete;
  ProgramArguments& operator=(const ProgramArguments&) = delete;

  // The arguments in main's form, the program name first, ending with a null pointer; valid as
  // long as this object lives.
  int count() const { return static_cast<int>(texts_.size()); }
  char** values() { return pointers_.data(); }

 private:
  std::vector<std::string> texts_;
  std::vector<char*> pointers_;
};

}  // namespace vlm
