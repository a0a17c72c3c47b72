// Finding a compiler row by its display name, and the framework a name offers: both agree on
// every name, the empty one included.
#include <gtest/gtest.h>

#include "templates/CompilerTargets.h"

namespace vlm {
namespace {

struct NameCase {
  const char* name;
  const char* row;  // display name of the row found, null for none
  const char* framework;
};

class CompilerTargetLookup : public ::testing::TestWithParam<NameCase> {};

TEST_P(CompilerTargetLookup, RowAndFrameworkAgree) {
  const NameCase& c = GetParam();
  const CompilerTarget* target = findCompilerTarget(c.name);
  if (c.row == nullptr) {
    EXPECT_EQ(target, nullptr);
  } else {
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->displayName, c.row);
  }
  EXPECT_EQ(frameworkOf(c.name), c.framework);
}

INSTANTIATE_TEST_SUITE_P(
    Names, CompilerTargetLookup,
    ::testing::Values(NameCase{"", "Delphi 7", "VCL"},  // the empty name finds the first row
                      NameCase{"Delphi 7", "Delphi 7", "VCL"},
                      NameCase{"CBuilder 6", "CBuilder 6", "VCL"},
                      NameCase{"VisualC 2003 (VC 7.1)", "VisualC 2003 (VC 7.1)", "MFC"},
                      NameCase{"VisualC 2008 (VC 9.0) C++/CLI - managed", "VisualC 2008 (VC 9.0) C++/CLI - managed",
                               "Winforms"},
                      NameCase{"delphi 7", nullptr, "Unknown"},  // exact comparison, letter case included
                      NameCase{"VC90", nullptr, "Unknown"},      // a batch key is no display name
                      NameCase{" Delphi 7", nullptr, "Unknown"}));

}  // namespace
}  // namespace vlm
