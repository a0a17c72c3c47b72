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

namespace {

bool writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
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
  if (argc < 2) {
    std::cout << cppHandlerDeclarations();
    return 0;
  }
  const std::string dir = std::string(argv[1]) + "/";
  const bool ok = writeFile(dir + std::string(kCppFileName), cppHandlerDeclarations()) &&
                  writeFile(dir + std::string(kDelphiDeclarationsFileName), delphiHandlerDeclarations()) &&
                  writeFile(dir + std::string(kDelphiImplementationsFileName), delphiHandlerImplementations());
  return ok ? 0 : 1;
}
