// An existing project file's GUID is found where the template has its placeholder, however the
// rest of the file has changed.
#include <gtest/gtest.h>

#include "templates/ProjectGuid.h"

namespace vlm {
namespace {

// One lookup: guidHeldAtPlaceholder gets templateText and existing, and its result must equal
// expected. std::nullopt stands for no GUID found; name only labels a failing row.
struct HeldGuidRow {
  const char* name;
  const char* templateText;
  const char* existing;
  std::optional<std::string> expected;
};

TEST(ProjectGuid, FoundWhereTheTemplateHasItsPlaceholder) {
  // Several rows hold nothing of the file but ProjectGUID="..." and still expect the GUID, so the
  // lookup must not depend on the lines before that attribute.
  const char* vcproj = "<VisualStudioProject\r\n\tName=\"{projectname}\"\r\n\tProjectGUID=\"{projectguid}\"\r\n>";
  const char* dproj = "<PropertyGroup>\r\n\t\t<ProjectGuid>{projectguid}</ProjectGuid>\r\n";
  // The result is the file's own spelling, braces included, which is why the lower-case row
  // expects its own text and not this one.
  const std::string guid = "{0A1B2C3D-4E5F-4061-8273-8495A6B7C8D9}";
  // The last row ends after eight digits, so the lookup has to cope with text that stops inside a
  // GUID.
  const HeldGuidRow rows[] = {
      {"vcproj", vcproj, "<VisualStudioProject\r\n\tName=\"Cam\"\r\n\tProjectGUID=\"{0A1B2C3D-4E5F-4061-8273-8495A6B7C8D9}\"\r\n>",
       guid},
      {"vcproj indented otherwise", vcproj,
       "<VisualStudioProject Name=\"Cam\"\n    ProjectGUID=\"{0A1B2C3D-4E5F-4061-8273-8495A6B7C8D9}\">", guid},
      {"lower-case GUID kept as written", vcproj, "ProjectGUID=\"{0a1b2c3d-4e5f-4061-8273-8495a6b7c8d9}\"",
       "{0a1b2c3d-4e5f-4061-8273-8495a6b7c8d9}"},
      {"dproj", dproj, "<ProjectGuid>{0A1B2C3D-4E5F-4061-8273-8495A6B7C8D9}</ProjectGuid>", guid},
      {"no placeholder in the template", "<Project/>", "ProjectGUID=\"{0A1B2C3D-4E5F-4061-8273-8495A6B7C8D9}\"",
       std::nullopt},
      {"no GUID in the file", vcproj, "<VisualStudioProject Name=\"Cam\">", std::nullopt},
      {"not a GUID after the anchor", vcproj, "ProjectGUID=\"{projectguid}\"", std::nullopt},
      {"GUID without braces", vcproj, "ProjectGUID=\"0A1B2C3D-4E5F-4061-8273-8495A6B7C8D9\"", std::nullopt},
      {"file cut short", vcproj, "ProjectGUID=\"{0A1B2C3D", std::nullopt},
  };
  for (const HeldGuidRow& row : rows) {
    EXPECT_EQ(guidHeldAtPlaceholder(row.templateText, row.existing), row.expected) << row.name;
  }
}

}  // namespace
}  // namespace vlm
