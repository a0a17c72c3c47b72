#include "codegen/DeviceProperties.h"

#include <algorithm>
#include <cstdio>

#include "base/Text.h"
#include "codegen/LiteralEscaping.h"

namespace vlm {

std::string GetAlignmentBlanks(std::size_t length, std::size_t width) {
  if (width <= length) return {};
  return std::string(width - length + 2, ' ');
}

std::string PadToWidth(std::string_view text, std::size_t width) {
  std::string out(text);
  out += GetAlignmentBlanks(utf16Length(text), width);
  return out;
}

namespace {

// The UTF-16 code units of a character as four hexadecimal digits each, every one after `prefix`
// ("\\x" in C++, "#$" in Delphi); a character beyond the BMP gives its two surrogates.
std::string codeUnitEscapes(char32_t code, const char* prefix) {
  char buffer[16];
  std::string out;
  auto unit = [&](unsigned value) {
    std::snprintf(buffer, sizeof buffer, "%04X", value);
    out += prefix;
    out += buffer;
  };
  if (code >= 0x10000) {
    const char32_t value = code - 0x10000;
    unit(static_cast<unsigned>(0xD800 + (value >> 10)));
    unit(static_cast<unsigned>(0xDC00 + (value & 0x3FF)));
  } else {
    unit(static_cast<unsigned>(code));
  }
  return out;
}

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// C++ wide string literal: L"...", escaped for C++. A character outside ASCII is written as the
// hexadecimal escape of its UTF-16 code units, so that the literal is the same text whatever code
// page the compiler reads the source in; where a hexadecimal digit follows an escape, the
// literal is closed and a new one opened (L"Gr\x00FC" L"e"), as an escape takes every digit.
std::string cppWideLiteral(std::string_view text) {
  const std::string escaped = escapeCppString(text);
  std::string out = "L\"";
  bool afterEscape = false;
  for (std::size_t pos = 0; pos < escaped.size();) {
    const unsigned char byte = static_cast<unsigned char>(escaped[pos]);
    if (byte < 0x80) {
      if (afterEscape && isHexDigit(escaped[pos])) out += "\" L\"";
      out += escaped[pos++];
      afterEscape = false;
      continue;
    }
    char32_t code = 0;
    const std::size_t length = decodeUtf8At(escaped, pos, code);
    if (length == 0) {  // not UTF-8: the byte as it is
      out += escaped[pos++];
      afterEscape = false;
      continue;
    }
    pos += length;
    out += codeUnitEscapes(code, "\\x");
    afterEscape = true;
  }
  return out + "\"";
}

// Delphi string literal, apostrophes included: a character outside ASCII is written as its
// character code (#$00FC), so that the text is the same whatever code page the compiler reads
// the source in: 'Kamera S'#$00FC'd'.
std::string delphiWideLiteral(std::string_view text) {
  std::string out;
  bool inQuotes = false;
  for (std::size_t pos = 0; pos < text.size();) {
    const unsigned char byte = static_cast<unsigned char>(text[pos]);
    char32_t code = 0;
    const std::size_t length = byte < 0x80 ? 0 : decodeUtf8At(text, pos, code);
    if (length == 0) {  // ASCII (or a byte that is not UTF-8): inside the quotes, the apostrophe doubled
      if (!inQuotes) out += '\'';
      inQuotes = true;
      out += text[pos] == '\'' ? std::string("''") : std::string(1, text[pos]);
      ++pos;
      continue;
    }
    if (inQuotes) out += '\'';
    inQuotes = false;
    pos += length;
    out += codeUnitEscapes(code, "#$");
  }
  if (inQuotes) out += '\'';
  return out.empty() ? "''" : out;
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
  const std::string nameLiteral = delphiWideLiteral(pluginName);
  const std::string serialLiteral = delphiWideLiteral(serialNumber);
  const std::string descriptionLiteral = delphiWideLiteral(pluginDescription);
  const std::string name = nameLiteral.substr(1, nameLiteral.size() - 2);
  const std::string serial = serialLiteral.substr(1, serialLiteral.size() - 2);
  const std::string category = "pc" + std::string(pluginCategory);
  const std::size_t width =
      std::max({utf16Length(name), utf16Length(serial), utf16Length(category)});
  auto blanksAfter = [width](std::string_view value) {
    return GetAlignmentBlanks(utf16Length(value), width);
  };
  auto blanksAfterQuoted = [width](std::string_view value) {
    return GetAlignmentBlanks(utf16Length(value) + 2, width);
  };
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
  out += "   pluginName             : " + nameLiteral + blanksAfterQuoted(name) +
         "; // Name of the plugin device\r\n";
  out += "   serialNumber           : " + serialLiteral + blanksAfterQuoted(serial) +
         "; // Serial number - must be unique for this device\r\n";
  out += "   category               : " + category + blanksAfter(category) +
         "; // Specifies the category of the plugin device\r\n";
  out += "   subCategory            : 0;" + subCategoryBlanks +
         " // But to be configurable in the setup io devices must be specified\r\n";
  out += std::string(28, ' ') + subCategoryBlanks + " // to be IO devices - ptIO\r\n";
  out += "   description            : " + descriptionLiteral + blanksAfter(descriptionLiteral) +
         "  // Short description of the plugin - will be displayed in VlmSetup\r\n";
  out += "           );\r\n";
  return out;
}

std::string GetCppDevicePropertiesCode(std::string_view pluginName, std::string_view serialNumber,
                                       std::string_view pluginCategory,
                                       std::string_view pluginDescription,
                                       std::string_view videoChannels,
                                       std::string_view inputChannels,
                                       std::string_view outputChannels) {
  // Every placeholder line starts with 19 blanks; its comma stands in column 64.
  std::string block = joinCrLf({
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
  constexpr std::size_t kValueWidth = 12;
  auto fill = [&block](std::string_view placeholder, std::string_view value) {
    replaceAllIn(block, placeholder, PadToWidth(value, kValueWidth));
  };
  fill("{nameplgn}", cppWideLiteral(trimControl(pluginName)));
  fill("{serialnm}", cppWideLiteral(trimControl(serialNumber)));
  fill("{category}", "pc" + trimControl(pluginCategory));
  fill("{descript}", cppWideLiteral(trimControl(pluginDescription)));
  fill("{numvideo}", videoChannels);
  fill("{numinput}", inputChannels);
  fill("{numoutpt}", outputChannels);
  return block;
}

}  // namespace vlm
