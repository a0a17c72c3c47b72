/*
 * Sends "-" to the stream reader and other names to the file reader.
 */
#include "RequestFile.h"

#include <iostream>

#include "RequestText.h"

namespace vlm::cli {

std::string readRequestText(const std::string& file) {
  if (file == "-") return readRequestStream(std::cin, "-");
  return readRequestFile(file);
}

}  // namespace vlm::cli
