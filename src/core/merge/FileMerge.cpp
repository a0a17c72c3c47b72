#include "merge/FileMerge.h"

#include <array>
#include <optional>

#include "base/Text.h"
#include "merge/LineEnds.h"
#include "merge/LineMerge.h"
#include "merge/SectionMerge.h"
#include "merge/XmlMerge.h"

namespace vlm {
namespace {

// The files the IDEs keep as XML, by the end of their names (per-user files included).
constexpr std::array<std::string_view, 7> kXmlFileEnds = {".vcproj", ".bdsproj", ".dproj", ".cbproj",
                                                           ".bpr",    ".user",    ".local"};
constexpr std::array<std::string_view, 2> kSectionFileEnds = {".dof", ".dsk"};

template <std::size_t N>
bool endsWithOneOf(std::string_view name, const std::array<std::string_view, N>& ends) {
  const std::string lower = toLowerAscii(name);
  for (std::string_view end : ends) {
    if (std::string_view(lower).ends_with(end)) return true;
  }
  return false;
}

bool isText(std::string_view bytes) { return bytes.find('\0') == std::string_view::npos; }

MergeResult conflictOverWholeFile(std::string_view developer, std::string_view generated) {
  MergeConflict conflict;
  conflict.line = 1;
  conflict.where = "the whole file (not text, so not merged)";
  conflict.developer = "(" + std::to_string(developer.size()) + " bytes)\n";
  conflict.generated = "(" + std::to_string(generated.size()) + " bytes)\n";
  return {std::string(developer), {conflict}};
}

// Texts that all three differ, merged by the file's kind.
MergeResult mergeByKind(std::string_view fileName, std::string_view base, std::string_view developer,
                        std::string_view generated) {
  std::optional<MergeResult> structured;
  if (endsWithOneOf(fileName, kXmlFileEnds)) structured = mergeXml(base, developer, generated);
  if (endsWithOneOf(fileName, kSectionFileEnds)) structured = mergeSections(base, developer, generated);
  if (structured) return std::move(*structured);
  return mergeLines(base, developer, generated);
}

// Whether the developer's file uses one kind of line end throughout and the generator's texts
// another (or none), so that the three are compared in the developer's line ends.
bool takesDevelopersLineEnds(LineEndStyle developer, std::string_view base, std::string_view generated) {
  if (developer != LineEndStyle::Lf && developer != LineEndStyle::CrLf) return false;
  const LineEndStyle baseStyle = lineEndStyleOf(base);
  const LineEndStyle generatedStyle = lineEndStyleOf(generated);
  if (baseStyle == LineEndStyle::Mixed || generatedStyle == LineEndStyle::Mixed) return false;
  return (baseStyle != LineEndStyle::None && baseStyle != developer) ||
         (generatedStyle != LineEndStyle::None && generatedStyle != developer);
}

}  // namespace

MergeResult mergeGeneratedFile(std::string_view fileName, std::string_view base, std::string_view developer,
                               std::string_view generated) {
  if (developer == base || developer == generated) return {std::string(generated), {}};
  if (generated == base) return {std::string(developer), {}};
  if (!isText(base) || !isText(developer) || !isText(generated)) return conflictOverWholeFile(developer, generated);
  const LineEndStyle developerStyle = lineEndStyleOf(developer);
  if (!takesDevelopersLineEnds(developerStyle, base, generated)) return mergeByKind(fileName, base, developer, generated);
  // Once in the developer's line ends, the three are compared again; the line ends then agree
  return mergeGeneratedFile(fileName, withLineEnds(base, developerStyle), developer,
                            withLineEnds(generated, developerStyle));
}

}  // namespace vlm
