#pragma once
// The fixed texts a generation run reports with.
#include <string>
#include <string_view>

namespace vlm {

inline constexpr std::string_view kProgramCaption = "Velmorand Recording Plugin SDK Project Creator";
inline constexpr std::string_view kCreatingFilePrefix = "Creating file ";
inline constexpr std::string_view kErrorLinePrefix = "#### Error creating / copying ";
inline constexpr std::string_view kSdkNotInstalledText =
    "Velmorand environment variable [VLMSDKPATH] not found. Velmorand SDK not installed ?";
inline constexpr std::string_view kTemplateDirectoryMissingCaption =
    "Velmorand plugin template directory not found";
inline constexpr std::string_view kLocalNameText = "Can not get Local Name !";

inline std::string templateDirectoryMissingText(const std::string& templateDir) {
  return "Could not find template directory:\r\n\r\n[" + templateDir + "]" + "\r\n\r\n" +
         "Possibly due to a corrupted SDK installation" + "\r\n" +
         "Project generation will fail - please try to reinstall the Velmorand SDK ";
}

}  // namespace vlm
