// Finding a compiler row by its display name, and the framework a name offers: both agree on
// every name, the empty one included.
#include <gtest/gtest.h>

#include <cctype>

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

namespace vlm {
namespace {

struct TypedCase {
  const char* typed;
  const char* row;  // display name of the row found, null for none
};

// What a command line or request file may name a target by: a display name, a short key or a
// batch key, in any ASCII letter case.
class CompilerTargetByAnyName : public ::testing::TestWithParam<TypedCase> {};

TEST_P(CompilerTargetByAnyName, FindsTheRow) {
  const TypedCase& c = GetParam();
  const CompilerTarget* target = lookUpCompilerTarget(c.typed);
  if (c.row == nullptr) {
    EXPECT_EQ(target, nullptr);
  } else {
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->displayName, c.row);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Names, CompilerTargetByAnyName,
    ::testing::Values(TypedCase{"D7", "Delphi 7"}, TypedCase{"d2006", "Delphi 2006 - BDS"},
                      TypedCase{"D2009", "Delphi 2009 - Codegear RAD Studio"},
                      TypedCase{"vc71", "VisualC 2003 (VC 7.1)"}, TypedCase{"Vc80", "VisualC 2005 (VC 8.0)"},
                      TypedCase{"VC80CLI", "VisualC 2005 (VC 8.0) C++/CLI - managed"},
                      TypedCase{"VC90", "VisualC 2008 (VC 9.0)"},
                      TypedCase{"vc90cli", "VisualC 2008 (VC 9.0) C++/CLI - managed"},
                      TypedCase{"VC90MANAGED", "VisualC 2008 (VC 9.0) C++/CLI - managed"},  // the batch key
                      TypedCase{"bcb6", "CBuilder 6"}, TypedCase{"cb2009", "CBuilder 2009 Codegear RAD Studio"},
                      TypedCase{"cbuilder 6", "CBuilder 6"}, TypedCase{"", "Delphi 7"},
                      TypedCase{"VC9", nullptr}, TypedCase{" VC90", nullptr}, TypedCase{"Delphi", nullptr}));

// Every row has a key of letters and digits, and no two names of any kind are the same when
// letter case is ignored (apart from a row whose batch key is its short key).
TEST(CompilerTargets, KeysAreShortAndEveryNameFindsOneRow) {
  for (const CompilerTarget& target : compilerTargets()) {
    ASSERT_FALSE(target.key.empty()) << target.displayName;
    EXPECT_LE(target.key.size(), 8u) << target.key;
    for (char c : target.key) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << target.key;
    for (const std::string& name : {target.displayName, target.key, target.batchKey}) {
      if (!name.empty()) {
        EXPECT_EQ(lookUpCompilerTarget(name), &target) << name;
      }
    }
  }
}

}  // namespace
}  // namespace vlm
