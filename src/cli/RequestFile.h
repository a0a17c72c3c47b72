#pragma once
// Reading the request file of vlm-create.
#include <string>

namespace vlm::cli {

// The whole text of the request file, or of standard input for "-". Throws RequestError naming
// the file and the system's reason when it cannot be read (missing, a directory, no permission).
std::string readRequestText(const std::string& file);

}  // namespace vlm::cli
