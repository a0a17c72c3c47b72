#pragma once
// The declaration of localDeviceProperties, the description of the plugin device that the plugin
// hands to the host when it registers. Values are laid out in columns so that the trailing
// comments line up; lengths are counted in UTF-16 code units of the text as written into the source.
#include <cstddef>
#include <string>
#include <string_view>

namespace vlm {

// (width - length + 2) blanks when width is greater than length, nothing otherwise.
std::string GetAlignmentBlanks(std::size_t length, std::size_t width);

// The text followed by its alignment blanks when it is shorter than the width, else unchanged.
std::string PadToWidth(std::string_view text, std::size_t width);

// The Delphi typed record constant. Values are taken as entered (not trimmed); an apostrophe in
// the name or serial number is doubled so that the string literal stays closed.
// The description is the record's last field, after the sub category.
std::string GetDelphiDevicePropertiesCode(std::string_view videoChannels,
                                          std::string_view inputChannels,
                                          std::string_view outputChannels,
                                          std::string_view pluginName,
                                          std::string_view serialNumber,
                                          std::string_view pluginCategory,
                                          std::string_view pluginDescription);

// The C++ constant built by a constructor call. Name, serial number, category and description are
// trimmed and escaped for a C++ wide string literal (a backslash or quotation mark gets a
// backslash before it, a "?" after a "?" is written "\?").
std::string GetCppDevicePropertiesCode(std::string_view pluginName, std::string_view serialNumber,
                                       std::string_view pluginCategory,
                                       std::string_view pluginDescription,
                                       std::string_view videoChannels,
                                       std::string_view inputChannels,
                                       std::string_view outputChannels);

}  // namespace vlm
