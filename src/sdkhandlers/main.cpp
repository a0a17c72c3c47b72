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
  vlm::ProgramArguments arguments(argc, argv);  // UTF-8 on every system
  argc = arguments.count();
  argv = arguments.values();
  if (argc < 2) {
    std::cout << vlm::sdkhandlers::cppHandlerDeclarations();
    return 0;
  }
  if (std::string(argv[1]) == "--layout" && argc == 3) {
    const std::string dir = argv[2];
    return writeFile(vlm::joinPath(dir, "LayoutCpp.cpp"), vlm::sdklayout::cppLayoutProgram()) &&
                   writeFile(vlm::joinPath(dir, "LayoutPascal.dpr"), vlm::sdklayout::pascalLayoutProgram())
               ? 0
               : 1;
  }
  const std::string dir = argv[1];
  for (const vlm::sdkfiles::GeneratedFile& file : vlm::sdkfiles::generatedFiles())
    if (!writeFile(vlm::joinPath(dir, file.name), file.generate())) return 1;
  return 0;
}
