#pragma once
// Names the generated projects write as identifiers: the Delphi library name and the namespace
// of a C++/CLI dialog. An identifier holds ASCII letters, digits and "_", does not start with a
// digit and is not a word the language reserves.
#include <optional>
#include <string>
#include <string_view>

namespace vlm {

enum class IdentifierLanguage { Delphi, Cpp };

// Why the name is not an identifier of the language, or nothing when it is. The reason reads on
// after "it ", e.g. "starts with a digit".
std::optional<std::string> identifierProblem(std::string_view name, IdentifierLanguage language);

}  // namespace vlm
