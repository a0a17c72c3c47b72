// vlm-sdk-handlers: writes the generated files of the sample SDK's include directory: the
// handler declarations of the action dispatcher base classes and the action decoders (from the
// action catalog), and the plugin interface in C++ and Delphi (from the interface definition).
//
//   vlm-sdk-handlers <include directory>   writes the files into the directory
//   vlm-sdk-handlers                       prints the C++ handler declarations
#include <fstream>
#include <iostream>
#include <string>

#include "SdkFiles.h"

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
  if (argc < 2) {
    std::cout << vlm::sdkhandlers::cppHandlerDeclarations();
    return 0;
  }
  const std::string dir = std::string(argv[1]) + "/";
  for (const vlm::sdkfiles::GeneratedFile& file : vlm::sdkfiles::generatedFiles())
    if (!writeFile(dir + std::string(file.name), file.generate())) return 1;
  return 0;
}
