#pragma once
// What Windows cannot hold in a file or directory name. Every project made here is opened on
// Windows, so these rules hold on every platform the tool runs on.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vlm {

// The longest file or directory name Windows file systems hold, in UTF-16 code units.
inline constexpr std::size_t kWindowsNameLimit = 255;

// A control character, a path separator or one of < > : " | ? *.
bool isForbiddenInWindowsFileNames(char c);

// Why Windows cannot hold the name (one name, no separators), or nothing when it can. The
// reason reads on after "it ", e.g. "is a reserved device name on Windows".
std::optional<std::string> windowsFileNameProblem(std::string_view name);

// The same for every directory name along a path (a drive "C:", a "\\server\share" or "\\?\"
// prefix and the steps "." and ".." are not names and pass).
std::optional<std::string> windowsPathProblem(std::string_view path);

}  // namespace vlm
