#pragma once
// Values filled into a template file are escaped for the kind of file they land in, so that a
// serial number, a project name or a path arrives in every file as the same value.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "templates/FileSubstitution.h"

namespace vlm {

// Cpp: C++ and C++/CLI sources. Delphi: Delphi sources and form files. ResourceScript: .rc.
// MsBuild: the MSBuild project files of the RAD Studio targets (.cbproj, .dproj). Sectioned: the
// sectioned option files of the Borland targets (.cfg compiler options, .dof and .dsk sections
// of key=value lines). Xml: any other file whose text begins with "<" (project files, user
// settings; a C++Builder 6 .bpr among them). Plain: anything else, filled as it is.
enum class FileKind { Cpp, Delphi, ResourceScript, MsBuild, Sectioned, Xml, Plain };

// The kind of a file by its name's extension, else by its text.
FileKind fileKindOf(std::string_view fileName, std::string_view text);

// The value escaped for the strings of that kind of file. C++: escaped for a string literal, and a
// backslash at its end written as the octal escape \134, which reads back as the same backslash
// in a literal and does not carry a line comment on into the next line. MsBuild: escaped as in
// other XML, and MSBuild's special characters % $ @ ; ' ? * as %XX escapes, which MSBuild reads
// back as the characters. Sectioned and Plain: as it is (the validation keeps line ends out of
// every value, and quotation marks out of the directories that .cfg options quote).
std::string escapeForFileKind(std::string_view value, FileKind kind);

// The substitution values as they are written into a file of that kind. The serial number and
// the project names land in string literals of source and resource files; the directories only
// in their comments, so they are escaped for XML alone (in MSBuild files, their $(NAME) macros are
// kept for MSBuild to resolve).
SubstitutionValues escapedForFileKind(SubstitutionValues values, FileKind kind);

// The substitution values of one template walk, escaped for each kind of file once: when a file
// of that kind first asks for them.
inline constexpr std::size_t kEscapedTextCount = 6;  // three names, three directories

class ValuesByFileKind {
 public:
  ValuesByFileKind() = default;
  explicit ValuesByFileKind(SubstitutionValues values) : values_(std::move(values)) {}
  // What `fill` makes of the values escaped for that kind of file (escapedForFileKind).
  std::string filled(FileKind kind, const std::function<std::string(const SubstitutionValues&)>& fill);

 private:
  SubstitutionValues values_;
  std::map<FileKind, std::array<std::string, kEscapedTextCount>> escaped_;  // the texts each kind takes
};

// Fills the code page bytes of a project-named file (`isProjectFile`) or of another dialog file of
// that kind in one pass, with the values escaped for it (fillProjectFile, fillDialogFile). In an
// MSBuild file, the part from <ProjectExtensions> on is read by the IDE, not by MSBuild, and gets
// the values escaped as in other XML.
std::string fillForFileKind(std::string_view bytes, ValuesByFileKind& values, FileKind kind, bool isProjectFile);

}  // namespace vlm
