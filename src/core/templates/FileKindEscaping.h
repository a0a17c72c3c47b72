#pragma once
// Values filled into a template file are escaped for the kind of file they land in, so that a
// serial number, a project name or a path arrives in every file as the same value.
#include <string>
#include <string_view>

#include "templates/FileSubstitution.h"

namespace vlm {

enum class FileKind { Cpp, Delphi, ResourceScript, Xml, Plain };

// The kind of a file by its name's extension (C++ and C++/CLI sources, Delphi sources and form
// files, resource scripts); a file of another name whose text begins with "<" is XML (project
// files, user settings), anything else is plain text, filled as it is.
FileKind fileKindOf(std::string_view fileName, std::string_view text);

// The value escaped for the strings of that kind of file.
std::string escapeForFileKind(std::string_view value, FileKind kind);

// The substitution values as they are written into a file of that kind. The serial number and
// the project names land in string literals of source and resource files; the directories only
// in their comments, so they are escaped for XML alone.
SubstitutionValues escapedForFileKind(SubstitutionValues values, FileKind kind);

}  // namespace vlm
