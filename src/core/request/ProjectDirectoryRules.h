#pragma once
// What a project directory must be beyond names Windows can hold: read by this system as the user
// wrote it, and outside the SDK's template trees. For the request's project directory and the
// batch's test root alike.
#include <optional>
#include <string>
#include <string_view>

#include "base/Platform.h"

namespace vlm {

// Why this system would read the path other than as written for Windows, or nothing: on POSIX
// systems a backslash is part of a name, not a separator ("proj\" is one directory named so, and
// "\" a directory in the working directory), and a drive "C:" is a directory name. The reason
// reads on after "it ".
std::optional<std::string> pathReadingProblem(std::string_view path);

// Why generating into the directory would change the SDK, or nothing: it is one of the SDK's
// template trees ("Templates", "TemplatesSettingsDialog" below the SDK root that the run would
// read) or below one, where every later project would copy its files. Compared as the system
// finds both paths (Platform::resolvedPath), links and relative paths included. The reason reads
// on after "it ".
std::optional<std::string> templateTreeProblem(const std::string& directory, const Platform& platform);

}  // namespace vlm
