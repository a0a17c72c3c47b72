/*
 * Writes the source text that declares localDeviceProperties, either as a Delphi record constant
 * or as a C++ constructor call. Both turn the entered texts into literals first and measure them
 * afterwards, because the blanks that line up the trailing comments depend on the length as
 * written, quotes and escapes included. The Delphi version derives its column width from the
 * values and appends line by line; the C++ version pads to a fixed width and fills a block of
 * placeholders.
 */
#include "codegen/DeviceProperties.h"

#include <algorithm>
#include <iterator>

#include "base/Text.h"
#include "codegen/LiteralEscaping.h"

namespace vlm {

std::string GetAlignmentBlanks(std::size_t length, std::size_t width) {
  // The lengths are unsigned, so this test must come before the subtraction, which would wrap for
  // a longer text. With width 12 a text of 5 units gets 9 blanks and ends at 14, the width plus 2,
  // as does any other text shorter than the width.
  if (width <= length) return {};
  return std::string(width - length + 2, ' ');
}

std::string PadToWidth(std::string_view text, std::size_t width) {
  std::string out(text);
  // Counted in UTF-16 units, not bytes: an accented letter of two UTF-8 bytes is one unit, and
  // counting bytes would leave its line a blank short.
  out += GetAlignmentBlanks(utf16Length(text), width);
  return out;
}

namespace {

// C++ wide string literal: L"...", every character outside ASCII as escapes of its UTF-16 code
// units, so that the literal is the same text whatever code page the compiler reads the source in.
std::string cppWideLiteral(std::string_view text) {
  return "L\"" + escapeCppWideString(text, EscapedCharacters::OutsideAscii) + "\"";
}

}  // namespace

std::string GetDelphiDevicePropertiesCode(std::string_view videoChannels,
                                          std::string_view inputChannels,
                                          std::string_view outputChannels,
                                          std::string_view pluginName,
                                          std::string_view serialNumber,
                                          std::string_view pluginCategory,
                                          std::string_view pluginDescription) {
  // The literals with their apostrophes; the width counts them without the outer two
  const std::string nameLiteral = delphiCodedLiteral(pluginName);
  const std::string serialLiteral = delphiCodedLiteral(serialNumber);
  const std::string descriptionLiteral = delphiCodedLiteral(pluginDescription);
  const std::string category = "pc" + std::string(pluginCategory);
  // The minus 2 balances the 2 that GetAlignmentBlanks adds. With the literals 'Camera' (8 units)
  // and '12' (4) and a category of 4 units the width is 6: the name gets no blanks, the serial
  // number 4 and a one-digit channel count 7, so each fills 8 columns. The channel counts and the
  // description take no part in the width; a long one moves only its own comment to the right.
  const std::size_t width =
      std::max({utf16Length(nameLiteral) - 2, utf16Length(serialLiteral) - 2, utf16Length(category)});
  auto blanksAfter = [width](std::string_view value) {
    return GetAlignmentBlanks(utf16Length(value), width);
  };
  // The length is 1 because the sub category is written as the fixed value 0.
  const std::string subCategoryBlanks = GetAlignmentBlanks(1, width);

  std::string out;
  out += joinCrLf({"const localDeviceProperties :", " DevicePropertiesEx = (", ""});
  out += "   numberOfVideoChannels  : " + std::string(videoChannels) + blanksAfter(videoChannels) +
         "; // Specifies the number of video / audio channels the plugin device supports\r\n";
  out += "   numberOfInputChannels  : " + std::string(inputChannels) + blanksAfter(inputChannels) +
         "; // Specifies the number of input channels the plugin device supports\r\n";
  out += "   numberOfOutputChannels : " + std::string(outputChannels) +
         blanksAfter(outputChannels) +
         "; // Specifies the number of output channels the plugin device supports\r\n";
  out += "   pluginName             : " + nameLiteral + blanksAfter(nameLiteral) +
         "; // Name of the plugin device\r\n";
  out += "   serialNumber           : " + serialLiteral + blanksAfter(serialLiteral) +
         "; // Serial number - must be unique for this device\r\n";
  out += "   category               : " + category + blanksAfter(category) +
         "; // Specifies the category of the plugin device\r\n";
  out += "   subCategory            : 0;" + subCategoryBlanks +
         " // But to be configurable in the setup io devices must be specified\r\n";
  out += std::string(28, ' ') + subCategoryBlanks + " // to be IO devices - ptIO\r\n";
  // The last field has no semicolon; the second blank before the comment stands in its place and
  // keeps the comment in the same column as that of the name.
  out += "   description            : " + descriptionLiteral + blanksAfter(descriptionLiteral) +
         "  // Short description of the plugin - will be displayed in VlmSetup\r\n";
  out += "           );\r\n";
  return out;
}

// The parameters come in another order than in GetDelphiDevicePropertiesCode, and all are string
// views, so arguments in the wrong order still compile.
std::string GetCppDevicePropertiesCode(std::string_view pluginName, std::string_view serialNumber,
                                       std::string_view pluginCategory,
                                       std::string_view pluginDescription,
                                       std::string_view videoChannels,
                                       std::string_view inputChannels,
                                       std::string_view outputChannels) {
  // Every placeholder line starts with 19 blanks; its comma stands in column 64.
  const std::string block = joinCrLf({
      "           //",
      "           // Device properties for the simple device",
      "           const DevicePropertiesEx",
      "               localDeviceProperties(",
      "                   {numvideo}                                  , // Specifies the number of video channels",
      "                   {numinput}                                  , // Specifies the number of input channels",
      "                   {numoutpt}                                  , // Specifies the number of output channels",
      "                   {nameplgn}                                  , // Name of the plugin device",
      "                   {serialnm}                                  , // Serial number - must be unique for this device",
      "                   {descript}                                  , // Short description of the plugin - will be displayed in VlmSetup",
      "                   VlmMediaPlugins::{category}                 , // Plugin category",
      "                   0                                             // Plugin sub category",
      "                   );",
  });
  // A value shorter than this fills 14 columns, four more than the ten of its placeholder, so the
  // commas of such lines move together from column 64 to 68. A longer value gets no blanks and its
  // comma follows its length.
  constexpr std::size_t kValueWidth = 12;
  // Padding comes last, so that the blanks stand outside the quotes and the escapes are counted:
  // Cam becomes L"Cam", 6 units, followed by 8 blanks.
  const std::string name = PadToWidth(cppWideLiteral(trimControl(pluginName)), kValueWidth);
  const std::string serial = PadToWidth(cppWideLiteral(trimControl(serialNumber)), kValueWidth);
  // The category becomes an identifier behind VlmMediaPlugins::, not a string, so it gets neither
  // quotes nor escapes.
  const std::string category = PadToWidth("pc" + trimControl(pluginCategory), kValueWidth);
  const std::string description = PadToWidth(cppWideLiteral(trimControl(pluginDescription)), kValueWidth);
  const std::string video = PadToWidth(videoChannels, kValueWidth);
  const std::string input = PadToWidth(inputChannels, kValueWidth);
  const std::string output = PadToWidth(outputChannels, kValueWidth);
  const PlaceholderValue values[] = {{"{nameplgn}", name},      {"{serialnm}", serial}, {"{category}", category},
                                     {"{descript}", description}, {"{numvideo}", video}, {"{numinput}", input},
                                     {"{numoutpt}", output}};
  // The placeholders are replaced one after the other, each in the whole block, earlier values
  // included. Where no value holds a brace, no value can hold a placeholder, and one pass over
  // the block gives the same text.
  const bool anyBrace = std::any_of(std::begin(values), std::end(values), [](const PlaceholderValue& row) {
    return row.value.find('{') != std::string_view::npos;
  });
  if (!anyBrace) return fillPlaceholders(block, values);
  std::string filled = block;
  // The order of the rows matters here: a placeholder typed into the plugin name is filled when
  // the row of that placeholder comes later, while {nameplgn} typed into the serial number stays,
  // its row being done already.
  for (const PlaceholderValue& row : values) replaceAllIn(filled, row.placeholder, row.value);
  return filled;
}

}  // namespace vlm
