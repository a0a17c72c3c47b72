#pragma once
// A unified diff of two texts, as a person reads it before a run changes a file.
#include <string>
#include <string_view>

namespace vlm {

// "--- before" and "+++ after" lines, then the hunks with three lines of context; empty when the
// texts are equal. Line ends are not shown: a line that differs only in them shows as changed.
std::string unifiedDiff(std::string_view before, std::string_view after, const std::string& beforeLabel,
                        const std::string& afterLabel);

}  // namespace vlm
