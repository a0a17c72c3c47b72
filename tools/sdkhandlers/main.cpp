// vlm-sdk-handlers: writes the handler declarations of the sample SDK's action dispatcher base
// classes from the action catalog.
//
//   vlm-sdk-handlers <include directory>   writes the three files into the directory
//   vlm-sdk-handlers                       prints the C++ declarations
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "SdkHandlerText.h"
#include "base/CommandLine.h"
#include "base/Paths.h"
#include "base/Utf8Path.h"

namespace {

bool writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(vlm::utf8Path(path), std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) {
    std::cerr << "cannot write " << path << '\n';
    return false;
  }
  std::cout << "wrote " << path << '\n';
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace vlm::sdkhandlers;
  vlm::ProgramArguments arguments(argc, argv);  // UTF-8 on every system
  if (arguments.count() < 2) {
    std::cout << cppHandlerDeclarations();
    return 0;
  }
  const std::string dir = arguments.values()[1];
  const bool ok = writeFile(vlm::joinPath(dir, kCppFileName), cppHandlerDeclarations()) &&
                  writeFile(vlm::joinPath(dir, kDelphiDeclarationsFileName), delphiHandlerDeclarations()) &&
                  writeFile(vlm::joinPath(dir, kDelphiImplementationsFileName), delphiHandlerImplementations());
  return ok ? 0 : 1;
}
