#pragma once
// Reading the request file of vlm-create.
#include <string>

namespace vlm::cli {

// The whole text of the request file, or of standard input for "-". Throws RequestError naming
// the file and the system's reason when it cannot be read (missing, a directory, no permission),
// and when it is larger than a request may be (RequestText.h: an endless source is read only up
// to that bound).
std::string readRequestText(const std::string& file);

}  // namespace vlm::cli
