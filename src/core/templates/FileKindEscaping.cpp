#include "templates/FileKindEscaping.h"

#include <algorithm>
#include <utility>

#include "base/Text.h"
#include "codegen/LiteralEscaping.h"

namespace vlm {
namespace {

struct ExtensionKind {
  std::string_view extension;
  FileKind kind;
};

constexpr ExtensionKind kExtensionKinds[] = {
    {".cpp", FileKind::Cpp},         {".h", FileKind::Cpp},          {".hpp", FileKind::Cpp},
    {".pas", FileKind::Delphi},      {".dpr", FileKind::Delphi},     {".dfm", FileKind::Delphi},
    {".rc", FileKind::ResourceScript},
    {".cbproj", FileKind::MsBuild},  {".dproj", FileKind::MsBuild},
    {".cfg", FileKind::Sectioned},   {".dof", FileKind::Sectioned},  {".dsk", FileKind::Sectioned},
};

// Where an MSBuild file stops being read by MSBuild.
constexpr std::string_view kProjectExtensions = "<ProjectExtensions";

bool endsWithIgnoreCase(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && equalsIgnoreAsciiCase(text.substr(text.size() - end.size()), end);
}

std::string escapeCppFileValue(std::string_view value) {
  std::string out = escapeCppString(value);
  if (out.ends_with("\\\\")) out.replace(out.size() - 2, 2, "\\134");
  return out;
}

std::string fill(std::string_view text, const SubstitutionValues& values, bool isProjectFile) {
  return isProjectFile ? fillProjectFile(text, values) : fillDialogFile(text, values);
}

}  // namespace

FileKind fileKindOf(std::string_view fileName, std::string_view text) {
  for (const ExtensionKind& row : kExtensionKinds) {
    if (endsWithIgnoreCase(fileName, row.extension)) return row.kind;
  }
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first != std::string_view::npos && text[first] == '<') return FileKind::Xml;
  return FileKind::Plain;
}

std::string escapeForFileKind(std::string_view value, FileKind kind) {
  switch (kind) {
    case FileKind::Cpp: return escapeCppFileValue(value);
    case FileKind::Delphi: return escapeDelphiString(value);
    case FileKind::ResourceScript: return escapeResourceString(value);
    case FileKind::MsBuild: return escapeXmlText(escapeMsBuild(value, false));
    case FileKind::Xml: return escapeXmlText(value);
    case FileKind::Sectioned:
    case FileKind::Plain: break;
  }
  return std::string(value);
}

SubstitutionValues escapedForFileKind(SubstitutionValues values, FileKind kind) {
  for (std::string* text : {&values.projectNameInUse, &values.projectName, &values.serialNumber}) {
    *text = escapeForFileKind(*text, kind);
  }
  if (kind == FileKind::Xml || kind == FileKind::MsBuild) {
    const bool msBuild = kind == FileKind::MsBuild;
    for (std::string* path : {&values.pluginDestinationDir, &values.sdkRoot, &values.hostBinDir}) {
      *path = escapeXmlText(msBuild ? escapeMsBuild(*path, true) : *path);
    }
  }
  return values;
}

const SubstitutionValues& ValuesByFileKind::escapedFor(FileKind kind) {
  if (kind == FileKind::Sectioned || kind == FileKind::Plain) return values_;  // taken as they are
  auto escaped = escaped_.find(kind);
  if (escaped == escaped_.end()) escaped = escaped_.emplace(kind, escapedForFileKind(values_, kind)).first;
  return escaped->second;
}

std::string fillForFileKind(std::string_view text, ValuesByFileKind& values, FileKind kind, bool isProjectFile) {
  if (kind != FileKind::MsBuild) return fill(text, values.escapedFor(kind), isProjectFile);
  const std::size_t extensions = std::min(text.find(kProjectExtensions), text.size());
  return fill(text.substr(0, extensions), values.escapedFor(FileKind::MsBuild), isProjectFile) +
         fill(text.substr(extensions), values.escapedFor(FileKind::Xml), isProjectFile);
}

}  // namespace vlm
