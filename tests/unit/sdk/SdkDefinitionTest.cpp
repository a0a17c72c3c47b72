// The sample SDK's plugin interface: the committed headers and units are what the one
// definition gives; C++ and Delphi declare the same interfaces (IDs, bases, methods in order,
// functions or procedures, parameter counts), read from the committed files themselves; every
// action has a decoder; and the enumerations of the action parameters are complete and
// consistent.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../../src/sdkhandlers/SdkFiles.h"
#include "unit/codegen/TextCompare.h"
#include "unit/sdk/SdkIncludeFile.h"

namespace vlm {
namespace {

using vlm::testing::readSdkInclude;
using vlm::testing::sameText;

// One instance runs for each entry of sdkfiles::generatedFiles(), so a file added to that list is
// checked without a new test.
class SdkGeneratedFileTest : public ::testing::TestWithParam<sdkfiles::GeneratedFile> {};

TEST_P(SdkGeneratedFileTest, CommittedFileIsWhatVlmSdkHandlersWrites) {
  const sdkfiles::GeneratedFile& file = GetParam();
  const std::string committed = readSdkInclude(file.name);
  // Checked first so that a file that could not be read is reported as missing instead of as a
  // difference in text.
  ASSERT_FALSE(committed.empty()) << file.name << " is missing; run vlm-sdk-handlers <sdk include dir>";
  EXPECT_TRUE(sameText(committed, file.generate()))
      << file.name << " differs from the definition and the catalog; run vlm-sdk-handlers <sdk include dir>";
}

INSTANTIATE_TEST_SUITE_P(Files, SdkGeneratedFileTest, ::testing::ValuesIn(sdkfiles::generatedFiles()),
                         [](const ::testing::TestParamInfo<sdkfiles::GeneratedFile>& info) {
                           std::string name;
                           // GoogleTest allows only letters, digits and underscores in a parameter
                           // name, so "a.h" becomes "a_h". The names must also stay distinct, so
                           // two files may not differ in punctuation alone. The cast is needed
                           // because isalnum is undefined for negative char values.
                           for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

// An interface as one language's file declares it.
struct DeclaredInterface {
  std::string name;
  std::string base;
  // Held without braces or quotes, since both readers capture only the hexadecimal digits and
  // dashes; that makes the two languages comparable.
  std::string iid;
  std::vector<std::string> methods;  // "function Name/3", "procedure Name/0"

  // Compares the methods as a sequence, so two methods in swapped order make the interfaces
  // differ. The order matters because it fixes the slots of the virtual table.
  bool operator==(const DeclaredInterface&) const = default;
};

// Lets GoogleTest print both interfaces in full when they differ, one method to a line.
std::ostream& operator<<(std::ostream& out, const DeclaredInterface& entry) {
  out << entry.name << " : " << entry.base << " {" << entry.iid << "}";
  for (const std::string& method : entry.methods) out << "\n    " << method;
  return out;
}

// Counts separators plus one, and none for a blank list: "int a, int b" with a comma gives 2.
// Delphi lists are split at semicolons, so names grouped before one type count as a single
// parameter.
std::size_t countParameters(const std::string& list, char separator) {
  if (list.find_first_not_of(' ') == std::string::npos) return 0;
  return static_cast<std::size_t>(std::count(list.begin(), list.end(), separator)) + 1;
}

// Reads the header line by line: a struct line opens an interface and each pure virtual line after
// it adds a method to the last one opened. Lines that match neither pattern are skipped, so the
// patterns must follow the layout of the generated header, down to the four spaces of indentation.
std::vector<DeclaredInterface> cppInterfaces(const std::string& text) {
  // The delimiter x is needed because the pattern itself holds a parenthesis followed by a quote,
  // which would end a plain raw string. The optional \r is there because getline removes only the
  // \n.
  static const std::regex head(R"x(^struct VLM_UUID\("([0-9A-F-]+)"\) (\w+) : public (\w+)\r?$)x");
  static const std::regex method(R"(^    virtual (.+?) __stdcall (\w+)\((.*)\) = 0;\r?$)");
  std::vector<DeclaredInterface> interfaces;
  std::istringstream lines(text);
  std::string line;
  std::smatch match;
  while (std::getline(lines, line)) {
    if (std::regex_match(line, match, head)) {
      // The groups come in the order ID, name, base, but the struct wants name, base, ID.
      interfaces.push_back({match[2], match[3], match[1], {}});
    } else if (!interfaces.empty() && std::regex_match(line, match, method)) {
      // A void return becomes "procedure" and all else "function", so the entry reads like the
      // Delphi one: a void method Stop without parameters gives "procedure Stop/0".
      interfaces.back().methods.push_back(std::string(match[1] == "void" ? "procedure " : "function ") +
                                          std::string(match[2]) + "/" +
                                          std::to_string(countParameters(match[3], ',')));
    }
  }
  return interfaces;
}

// Works like cppInterfaces, except that the ID stands on a line of its own after the interface
// line and is filled in when that line is reached.
std::vector<DeclaredInterface> delphiInterfaces(const std::string& text) {
  static const std::regex head(R"(^  (\w+) = interface\((\w+)\)\r?$)");
  static const std::regex iid(R"(^    \['\{([0-9A-F-]+)\}'\]\r?$)");
  // The parameter list is optional, because Delphi drops the parentheses when there are none; the
  // group is then unmatched and reads as an empty string, which counts as 0.
  static const std::regex method(R"(^    (function|procedure) (\w+)(\((.*)\))?( : \w+)?; stdcall;\r?$)");
  std::vector<DeclaredInterface> interfaces;
  std::istringstream lines(text);
  std::string line;
  std::smatch match;
  while (std::getline(lines, line)) {
    if (std::regex_match(line, match, head)) {
      interfaces.push_back({match[1], match[2], "", {}});
    } else if (!interfaces.empty() && std::regex_match(line, match, iid)) {
      interfaces.back().iid = match[1];
    } else if (!interfaces.empty() && std::regex_match(line, match, method)) {
      interfaces.back().methods.push_back(std::string(match[1]) + " " + std::string(match[2]) + "/" +
                                          std::to_string(countParameters(match[4], ';')));
    }
  }
  return interfaces;
}

TEST(SdkInterfaces, CppAndDelphiDeclareTheSameInterfacesInTheSameOrder) {
  const std::vector<DeclaredInterface> cpp = cppInterfaces(readSdkInclude(sdkdef::kCppInterfacesFileName));
  const std::vector<DeclaredInterface> delphi = delphiInterfaces(readSdkInclude(sdkdef::kDelphiInterfacesFileName));
  // The number from the definition guards the line patterns: an interface line that no longer
  // matches would otherwise vanish from the result, and its methods would be added to the
  // interface before it.
  ASSERT_EQ(cpp.size(), sdkdef::sdkDefinition().interfaces.size()) << "interfaces found in the C++ header";
  // Has to stop the test, since the loop uses one index for both lists.
  ASSERT_EQ(delphi.size(), cpp.size()) << "interfaces found in the Delphi include file";
  for (std::size_t i = 0; i < cpp.size(); ++i) {
    EXPECT_EQ(cpp[i], delphi[i]) << "C++ and Delphi differ in the interface " << cpp[i].name;
    // Two empty method lists would compare equal, so this catches method patterns that match
    // nothing in either file.
    EXPECT_FALSE(cpp[i].methods.empty()) << cpp[i].name;
  }
}

TEST(SdkInterfaces, InterfaceIdsAreDistinctAndBasesComeFirst) {
  std::set<std::string_view> ids;
  // IUnknown is the one base that the definition does not have to declare itself.
  std::set<std::string_view> declared = {"IUnknown"};
  for (const sdkdef::InterfaceDef& entry : sdkdef::sdkDefinition().interfaces) {
    EXPECT_TRUE(ids.insert(entry.iid).second) << entry.name << " repeats an interface ID";
    EXPECT_TRUE(declared.count(entry.base)) << entry.name << " derives from " << entry.base << ", declared later";
    // The whole ID must match, in upper case and in groups of 8, 4, 4, 4 and 12 digits. The
    // readers above accept upper case only, too.
    EXPECT_TRUE(std::regex_match(std::string(entry.iid), std::regex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}")))
        << entry.name;
    // Added after the check of the base, so an interface that names itself as its base fails.
    declared.insert(entry.name);
  }
}

// Every action has exactly one decoder, and the look-up table is sorted as the binary search
// of both languages expects.
TEST(SdkDecoders, EveryActionHasOneDecoderInASortedTable) {
  // Each pair holds the decoder source of one language and the text that opens a row of its
  // look-up table, up to and including the quote before the action name.
  for (const auto& [text, start] : {std::pair{sdkdecoders::cppDecoders(), std::string("    { \"")},
                                    std::pair{sdkdecoders::delphiDecoders(), std::string("    (name : '")}}) {
    std::vector<std::string> names;
    for (std::size_t pos = text.find(start); pos != std::string::npos; pos = text.find(start, pos + 1)) {
      const std::size_t begin = pos + start.size();
      // Takes the characters up to the next quote of either kind, so the same line serves C++ and
      // Delphi rows.
      names.push_back(text.substr(begin, text.find_first_of("\"'", begin) - begin));
    }
    EXPECT_EQ(names.size(), actionEntries().size());
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // is_sorted lets equal neighbours pass, so the size of the set is what shows that no name
    // occurs twice.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    // The parenthesis ends the name in the search, so a decoder of a longer name with the same
    // beginning does not count.
    for (const ActionEntry& entry : actionEntries())
      EXPECT_NE(text.find("Decode_" + std::string(entry.name) + "("), std::string::npos) << entry.name;
  }
}

// Moves on by one character after each hit, so overlapping occurrences count too: "aa" is found
// twice in "aaa".
std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t pos = text.find(part); pos != std::string::npos; pos = text.find(part, pos + 1)) ++count;
  return count;
}

// The six binary buffers of the catalog are taken as binary data, each followed by the check
// that its size parameter agrees; an 8-bit text (XMLInfo) is still taken as text.
TEST(SdkDecoders, BinaryBuffersAreTakenAsBinaryDataWithTheirSize) {
  struct Language {
    std::string text;
    std::string requiredBuffer;  // CameraRAWOutput: Command, CommandSize
    std::string optionalBuffer;  // IPCameraRawCommand: POST, POSTSize
    std::string bufferCall, checkCall, ansiTextCall;
  };
  // Each expected buffer text spans three whole lines with their \r\n, so it is found only if the
  // buffer, its size and the size check follow one another directly. The closing characters of the
  // third line also make the check the last condition. The flag passed to GetBuffer is false for
  // the required buffer and true for the optional one.
  const Language languages[] = {
      {sdkdecoders::cppDecoders(),
       "        && arguments.GetBuffer(\"Command\", aCommand, false)\r\n"
       "        && arguments.Get(\"CommandSize\", aCommandSize)\r\n"
       "        && arguments.BufferSizeMatches(\"Command\", \"CommandSize\")))\r\n",
       "        && arguments.GetBuffer(\"POST\", aPOST, true)\r\n"
       "        && arguments.Get(\"POSTSize\", aPOSTSize)\r\n"
       "        && arguments.BufferSizeMatches(\"POST\", \"POSTSize\")))\r\n",
       "arguments.GetBuffer(", "arguments.BufferSizeMatches(", "arguments.GetAnsiText(\"XMLInfo\", aXMLInfo, true)"},
      {sdkdecoders::delphiDecoders(),
       "            arguments.GetBuffer('Command', aCommand, false) and\r\n"
       "            arguments.GetInt32('CommandSize', aCommandSize) and\r\n"
       "            arguments.BufferSizeMatches('Command', 'CommandSize');\r\n",
       "            arguments.GetBuffer('POST', aPOST, true) and\r\n"
       "            arguments.OptInt32('POSTSize', vPOSTSize, aPOSTSize) and\r\n"
       "            arguments.BufferSizeMatches('POST', 'POSTSize');\r\n",
       "arguments.GetBuffer(", "arguments.BufferSizeMatches(", "arguments.GetAnsiText('XMLInfo', aXMLInfo, true)"},
  };
  for (const Language& language : languages) {
    EXPECT_EQ(occurrences(language.text, language.requiredBuffer), 1u) << language.requiredBuffer;
    EXPECT_EQ(occurrences(language.text, language.optionalBuffer), 1u) << language.optionalBuffer;
    EXPECT_EQ(occurrences(language.text, language.bufferCall), 6u);
    EXPECT_EQ(occurrences(language.text, language.checkCall), 6u);
    // Without this, the equality below would also hold if neither text occurred at all.
    EXPECT_GT(occurrences(language.text, language.ansiTextCall), 0u);
    EXPECT_EQ(occurrences(language.text, "GetAnsiText("), occurrences(language.text, language.ansiTextCall))
        << "only XMLInfo is 8-bit text";
  }
}

// ---- Enumerations ----

TEST(SdkEnumerations, EveryTypeThatTheCatalogNamesIsAnEnumerationOfTheDefinition) {
  // Collects the SDK types that action parameters refer to; the set drops repeats, as several
  // parameters may share a type.
  std::set<std::string_view> used;
  for (const ActionEntry& entry : actionEntries())
    for (const ActionParameter& parameter : entry.parameters)
      if (parameter.baseType == BaseType::SdkType) used.insert(parameter.sdkType);
  std::set<std::string_view> defined;
  for (const sdkdef::EnumDef& entry : sdkdef::sdkDefinition().enums)
    if (entry.file == sdkdef::SdkFile::Actions) defined.insert(entry.name);
  // Equal sets check both directions: a type used without a definition fails, and so does an
  // enumeration of the actions file that no parameter uses.
  EXPECT_EQ(used, defined);
}

// Unscoped enumerations share their scope: a member name may occur once in the whole SDK,
// whatever its letter case. The
// members of one enumeration share their prefix and have distinct values; every enumeration
// has a comment and members enough to be of use.
TEST(SdkEnumerations, MembersAreDistinctAndShareTheirEnumerationsPrefix) {
  // Declared outside the loop because names must be distinct across all enumerations, while the
  // values below start afresh for each one.
  std::set<std::string> members;  // in lower case: Delphi does not tell case apart
  for (const sdkdef::EnumDef& entry : sdkdef::sdkDefinition().enums) {
    EXPECT_FALSE(entry.comment.empty()) << entry.name;
    EXPECT_GE(entry.members.size(), 2u) << entry.name;
    if (entry.file == sdkdef::SdkFile::Actions) {
      EXPECT_GE(entry.members.size(), 3u) << entry.name;
    }
    std::set<long long> values;
    // The prefix is the run of lower-case letters that opens the first member: for "abFirst" it
    // has length 2, and every other member must then begin with "ab".
    std::size_t prefix = 0;
    while (prefix < entry.members[0].name.size() && std::islower(static_cast<unsigned char>(entry.members[0].name[prefix])))
      ++prefix;
    for (const sdkdef::EnumMember& member : entry.members) {
      std::string lower(member.name);
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      EXPECT_TRUE(members.insert(lower).second) << member.name << " occurs twice";
      EXPECT_TRUE(values.insert(member.value).second) << entry.name << " repeats the value " << member.value;
      EXPECT_EQ(member.name.substr(0, prefix), entry.members[0].name.substr(0, prefix)) << member.name;
      // An upper-case letter must follow the prefix. This catches a longer prefix that the
      // comparison above lets through: "abcNext" begins with "ab", but its third character is
      // lower case. The length is tested first, so a name that is no longer than the prefix fails
      // without being indexed.
      EXPECT_TRUE(prefix < member.name.size() && std::isupper(static_cast<unsigned char>(member.name[prefix])))
          << member.name;
    }
  }
}

}  // namespace
}  // namespace vlm
