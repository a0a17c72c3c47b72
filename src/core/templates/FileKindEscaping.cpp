#include "templates/FileKindEscaping.h"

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
    {".cpp", FileKind::Cpp},    {".h", FileKind::Cpp},      {".hpp", FileKind::Cpp},
    {".pas", FileKind::Delphi}, {".dpr", FileKind::Delphi}, {".dfm", FileKind::Delphi},
    {".rc", FileKind::ResourceScript},
};

bool endsWithIgnoreCase(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && equalsIgnoreAsciiCase(text.substr(text.size() - end.size()), end);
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
    case FileKind::Cpp: return escapeCppString(value);
    case FileKind::Delphi: return escapeDelphiString(value);
    case FileKind::ResourceScript: return escapeResourceString(value);
    case FileKind::Xml: return escapeXmlText(value);
    case FileKind::Plain: break;
  }
  return std::string(value);
}

SubstitutionValues escapedForFileKind(SubstitutionValues values, FileKind kind) {
  for (std::string* text : {&values.projectNameInUse, &values.projectName, &values.serialNumber}) {
    *text = escapeForFileKind(*text, kind);
  }
  if (kind == FileKind::Xml) {
    for (std::string* path : {&values.pluginDestinationDir, &values.sdkRoot, &values.hostBinDir}) {
      *path = escapeXmlText(*path);
    }
  }
  return values;
}

}  // namespace vlm
