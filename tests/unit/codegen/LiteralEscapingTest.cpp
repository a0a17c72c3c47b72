#include <gtest/gtest.h>

#include "codegen/LiteralEscaping.h"

namespace vlm {
namespace {

// Each row: a value and its contents inside a string of each kind of file.
TEST(LiteralEscaping, EachKindOfStringEscapesItsOwnMarks) {
  struct Case { std::string value, cpp, delphi, resource, xml; };
  const Case cases[] = {
      {"Cam", "Cam", "Cam", "Cam", "Cam"},
      {"", "", "", "", ""},
      {R"(S"1\)", R"(S\"1\\)", R"(S"1\)", R"(S""1\\)", R"(S&quot;1\)"},
      {"Bob's", "Bob's", "Bob''s", "Bob's", "Bob&apos;s"},
      {R"(C:\cams)", R"(C:\\cams)", R"(C:\cams)", R"(C:\\cams)", R"(C:\cams)"},
      {"A&B <x>", "A&B <x>", "A&B <x>", "A&B <x>", "A&amp;B &lt;x&gt;"},
      {"what?" "?!", R"(what?\?!)", "what?" "?!", "what?" "?!", "what?" "?!"},
      {"a???b", R"(a?\?\?b)", "a???b", "a???b", "a???b"},
      {"a--b", "a--b", "a--b", "a--b", "a-&#45;b"},
      {"a---b", "a---b", "a---b", "a---b", "a-&#45;-b"},
      {"K\xC3\xA4se", "K\xC3\xA4se", "K\xC3\xA4se", "K\xC3\xA4se", "K\xC3\xA4se"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(escapeCppString(c.value), c.cpp) << c.value;
    EXPECT_EQ(escapeDelphiString(c.value), c.delphi) << c.value;
    EXPECT_EQ(escapeResourceString(c.value), c.resource) << c.value;
    EXPECT_EQ(escapeXmlText(c.value), c.xml) << c.value;
  }
}

}  // namespace
}  // namespace vlm
