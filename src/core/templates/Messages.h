#pragma once
// The fixed texts a generation run reports with.
#include <string>
#include <string_view>

namespace vlm {

inline constexpr std::string_view kProgramCaption = "Velmorand Recording Plugin SDK Project Creator";
inline constexpr std::string_view kCreatingFilePrefix = "Creating file ";
// What a run that finds a file already there says of it.
inline constexpr std::string_view kUpdatingFilePrefix = "Updating file ";        // takes the new generation
inline constexpr std::string_view kUpToDatePrefix = "Up to date ";              // left alone: nothing to change
inline constexpr std::string_view kKeepingFilePrefix = "Keeping file ";         // left as the developer has it
inline constexpr std::string_view kMergingFilePrefix = "Merging file ";         // the developer's and the new lines
inline constexpr std::string_view kConflictsInFilePrefix = "Conflicts in file ";  // merged with conflict markers
inline constexpr std::string_view kReplacingFilePrefix = "Replacing file ";     // the developer's version set aside
inline constexpr std::string_view kKeepingCopyPrefix = "Keeping your version as ";
inline constexpr std::string_view kRecordingProjectPrefix = "Recording the project in ";

// True for a log line that announces a file of the project the run writes (the record is the
// tool's own, not counted).
inline bool announcesWrittenFile(std::string_view line) {
  for (std::string_view prefix : {kCreatingFilePrefix, kUpdatingFilePrefix, kMergingFilePrefix, kConflictsInFilePrefix,
                                  kReplacingFilePrefix, kKeepingCopyPrefix}) {
    if (line.starts_with(prefix)) return true;
  }
  return false;
}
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
