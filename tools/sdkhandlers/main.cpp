// vlm-sdk-handlers: writes the generated files of the sample SDK's include directory: the
// handler declarations of the action dispatcher base classes and the action decoders (from the
// action catalog), and the plugin interface in C++ and Delphi (from the interface definition).
//
//   vlm-sdk-handlers <include directory>   writes the files into the directory
//   vlm-sdk-handlers                       prints the C++ handler declarations
//   vlm-sdk-handlers --layout <directory>  writes the two programs of the layout check,
//                                          LayoutCpp.cpp and LayoutPascal.dpr
#include <fstream>
#include <iostream>
#include <string>

#include "SdkFiles.h"
#include "SdkLayoutText.h"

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
  if (std::string(argv[1]) == "--layout" && argc == 3) {
    const std::string dir = std::string(argv[2]) + "/";
    return writeFile(dir + "LayoutCpp.cpp", vlm::sdklayout::cppLayoutProgram()) &&
                   writeFile(dir + "LayoutPascal.dpr", vlm::sdklayout::pascalLayoutProgram())
               ? 0
               : 1;
  }
  const std::string dir = std::string(argv[1]) + "/";
  for (const vlm::sdkfiles::GeneratedFile& file : vlm::sdkfiles::generatedFiles())
    if (!writeFile(dir + std::string(file.name), file.generate())) return 1;
  return 0;
}
