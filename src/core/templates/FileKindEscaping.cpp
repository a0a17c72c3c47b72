/*
 * Chooses an escaping from a template file's extension or text, and fills the file with the values
 * in that form. fillForFileKind goes through ValuesByFileKind, which escapes six texts the first
 * time a kind needs them, stores them, and swaps them into its one set of values while the fill
 * runs. Between fills the values hold their raw texts, and later escaping depends on that. The
 * filling itself is done by fillProjectFile or fillDialogFile.
 */
#include "templates/FileKindEscaping.h"

#include <algorithm>
#include <iterator>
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

std::string fill(std::string_view bytes, const SubstitutionValues& values, bool isProjectFile) {
  return isProjectFile ? fillProjectFile(bytes, values) : fillDialogFile(bytes, values);
}

}  // namespace

FileKind fileKindOf(std::string_view fileName, std::string_view text) {
  for (const ExtensionKind& row : kExtensionKinds) {
    if (endsWithIgnoreCase(fileName, row.extension)) return row.kind;
  }
  // Leading blanks and line ends do not count. An empty text, or one of nothing else, falls
  // through to Plain.
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first != std::string_view::npos && text[first] == '<') return FileKind::Xml;
  return FileKind::Plain;
}

std::string escapeForFileKind(std::string_view value, FileKind kind) {
  switch (kind) {
    case FileKind::Cpp: return escapeCppFileValue(value);
    case FileKind::Delphi: return escapeDelphiString(value);
    case FileKind::ResourceScript: return escapeResourceString(value);
    // MSBuild escaping has to come before XML escaping, since the reader undoes XML first. The
    // other way round, & would become &amp; and its semicolon would then turn into %3B, which
    // breaks the entity. Names are passed with false, while directories are passed with true to
    // keep their macros.
    case FileKind::MsBuild: return escapeXmlText(escapeMsBuild(value, false));
    case FileKind::Xml: return escapeXmlText(value);
    case FileKind::Sectioned:
    case FileKind::Plain: break;
  }
  return std::string(value);
}

namespace {

// The texts of the values that are escaped for a kind of file: the names, which land in strings,
// and the directories, which land in the comments of XML files only.
constexpr std::string SubstitutionValues::*kEscapedNames[] = {
    &SubstitutionValues::projectNameInUse, &SubstitutionValues::projectName, &SubstitutionValues::serialNumber};
constexpr std::string SubstitutionValues::*kEscapedDirectories[] = {
    &SubstitutionValues::pluginDestinationDir, &SubstitutionValues::sdkRoot, &SubstitutionValues::hostBinDir};
// The functions below count through both tables into an array of this size, so a new table entry
// must raise kEscapedTextCount too, or the index would run past the end.
static_assert(std::size(kEscapedNames) + std::size(kEscapedDirectories) == kEscapedTextCount);

std::string escapedDirectory(const std::string& path, FileKind kind) {
  if (kind == FileKind::MsBuild) return escapeXmlText(escapeMsBuild(path, true));
  if (kind == FileKind::Xml) return escapeXmlText(path);
  return path;
}

// The names and directories of the values escaped for that kind of file, in the order of the two
// tables.
std::array<std::string, kEscapedTextCount> escapedTexts(const SubstitutionValues& values, FileKind kind) {
  std::array<std::string, kEscapedTextCount> texts;
  std::size_t next = 0;
  for (std::string SubstitutionValues::*text : kEscapedNames) texts[next++] = escapeForFileKind(values.*text, kind);
  for (std::string SubstitutionValues::*path : kEscapedDirectories) {
    texts[next++] = escapedDirectory(values.*path, kind);
  }
  return texts;
}

// Exchanges the values' escaped texts with `texts`, in the order of the two tables.
void exchangeEscapedTexts(SubstitutionValues& values, std::array<std::string, kEscapedTextCount>& texts) {
  // A swap undoes itself: a second call with the same array puts the raw texts back, without
  // copying a string.
  std::size_t next = 0;
  for (std::string SubstitutionValues::*text : kEscapedNames) (values.*text).swap(texts[next++]);
  for (std::string SubstitutionValues::*text : kEscapedDirectories) (values.*text).swap(texts[next++]);
}

}  // namespace

SubstitutionValues escapedForFileKind(SubstitutionValues values, FileKind kind) {
  std::array<std::string, kEscapedTextCount> texts = escapedTexts(values, kind);
  exchangeEscapedTexts(values, texts);
  return values;
}

std::string ValuesByFileKind::filled(FileKind kind, const std::function<std::string(const SubstitutionValues&)>& fill) {
  if (kind == FileKind::Sectioned || kind == FileKind::Plain) return fill(values_);  // taken as they are
  auto escaped = escaped_.find(kind);
  // escapedTexts must read raw texts here, so fill must not call filled on the same object: the
  // nested call could escape texts that are already escaped.
  if (escaped == escaped_.end()) escaped = escaped_.emplace(kind, escapedTexts(values_, kind)).first;
  // The escaped texts stand in the values for the fill, and go back to their place after it.
  struct Lent {
    SubstitutionValues& values;
    std::array<std::string, kEscapedTextCount>& texts;
    // The destructor swaps back after the result is built, and also when fill throws, so that the
    // next kind starts from raw texts.
    ~Lent() { exchangeEscapedTexts(values, texts); }
  } lent{values_, escaped->second};
  exchangeEscapedTexts(values_, escaped->second);
  return fill(values_);
}

std::string fillForFileKind(std::string_view bytes, ValuesByFileKind& values, FileKind kind, bool isProjectFile) {
  auto fillPart = [isProjectFile](std::string_view part) {
    return [part, isProjectFile](const SubstitutionValues& escaped) { return fill(part, escaped, isProjectFile); };
  };
  if (kind != FileKind::MsBuild) return values.filled(kind, fillPart(bytes));
  // Without the tag, find gives npos, min turns that into the size, and the second part is empty.
  const std::size_t extensions = std::min(bytes.find(kProjectExtensions), bytes.size());
  return values.filled(FileKind::MsBuild, fillPart(bytes.substr(0, extensions))) +
         values.filled(FileKind::Xml, fillPart(bytes.substr(extensions)));
}

}  // namespace vlm
