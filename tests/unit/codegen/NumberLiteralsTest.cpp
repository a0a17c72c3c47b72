#include "codegen/NumberLiterals.h"

#include <gtest/gtest.h>

#include "codegen/DefaultSettings.h"

namespace vlm {
namespace {

struct LiteralCase {
  std::string value;
  std::string cpp;
  std::string delphi;
};

class NumberLiteral : public ::testing::TestWithParam<LiteralCase> {};

TEST_P(NumberLiteral, HasTheValueTheToolReads) {
  const LiteralCase& c = GetParam();
  ASSERT_NE(GetValueType(c.value), "string") << "[" << c.value << "]";
  EXPECT_EQ(numberLiteral(c.value, false), c.cpp) << "[" << c.value << "]";
  EXPECT_EQ(numberLiteral(c.value, true), c.delphi) << "[" << c.value << "]";
}

INSTANTIATE_TEST_SUITE_P(
    Table, NumberLiteral,
    ::testing::Values(
        // hexadecimal: the language's prefix, the digits as typed, the sign kept
        LiteralCase{"x10", "0x10", "$10"},
        LiteralCase{"X10", "0x10", "$10"},
        LiteralCase{"$1F", "0x1F", "$1F"},
        LiteralCase{"0x1f", "0x1f", "$1f"},
        LiteralCase{"0X1f", "0x1f", "$1f"},
        LiteralCase{"-0x10", "-0x10", "-$10"},
        LiteralCase{"+$10", "+0x10", "+$10"},
        LiteralCase{"$0001F", "0x0001F", "$0001F"},
        LiteralCase{"$7FFFFFFF", "0x7FFFFFFF", "$7FFFFFFF"},
        // past 7FFFFFFF: the bit pattern of a negative 32-bit value
        LiteralCase{"$FFFFFFFF", "(__int32)0xFFFFFFFF", "Integer($FFFFFFFF)"},
        LiteralCase{"x80000000", "(__int32)0x80000000", "Integer($80000000)"},
        LiteralCase{"+0Xffffffff", "+(__int32)0xffffffff", "+Integer($ffffffff)"},
        // decimal integers: no leading zero in C++, where it would make the number octal
        LiteralCase{"12", "12", "12"},
        LiteralCase{"012", "12", "012"},
        LiteralCase{"-012", "-12", "-012"},
        LiteralCase{"0", "0", "0"},
        LiteralCase{"000", "0", "000"},
        LiteralCase{"-0", "-0", "-0"},
        LiteralCase{"0000000000012", "12", "0000000000012"},
        LiteralCase{"2147483647", "2147483647", "2147483647"},
        LiteralCase{"-2147483648", "(-2147483647 - 1)", "-2147483648"},
        LiteralCase{"-02147483648", "(-2147483647 - 1)", "-02147483648"},
        LiteralCase{"-2147483647", "-2147483647", "-2147483647"},
        // leading blanks dropped
        LiteralCase{" 12", "12", "12"},
        LiteralCase{"   +12", "+12", "+12"},
        LiteralCase{" 1.5", "1.5", "1.5"},
        // doubles: a digit on both sides of the point, the exponent as typed
        LiteralCase{"1.5", "1.5", "1.5"},
        LiteralCase{".5", "0.5", "0.5"},
        LiteralCase{"5.", "5.0", "5.0"},
        LiteralCase{"-.5", "-0.5", "-0.5"},
        LiteralCase{"+5.", "+5.0", "+5.0"},
        LiteralCase{"012.5", "012.5", "012.5"},
        LiteralCase{"1e3", "1e3", "1e3"},
        LiteralCase{"1e+3", "1e+3", "1e+3"},
        LiteralCase{"-2.5E-3", "-2.5E-3", "-2.5E-3"},
        LiteralCase{".5e3", "0.5e3", "0.5e3"},
        LiteralCase{"5.E3", "5.0E3", "5.0E3"},
        // whole numbers past the 32-bit range are doubles: a floating literal of any size
        LiteralCase{"2147483648", "2147483648.0", "2147483648.0"},
        LiteralCase{"-2147483649", "-2147483649.0", "-2147483649.0"},
        LiteralCase{"02147483648", "02147483648.0", "02147483648.0"},
        LiteralCase{"99999999999999999999", "99999999999999999999.0", "99999999999999999999.0"},
        // no digit: no clear value, refused by the validation; written 0
        LiteralCase{"", "0", "0"},
        LiteralCase{".", "0", "0"},
        LiteralCase{"E5", "0", "0"},
        LiteralCase{"-E5", "0", "0"},
        LiteralCase{"+.", "0", "0"},
        LiteralCase{"-.e3", "0", "0"}));

TEST(NumberLiteralProblem, RefusesNumbersWithoutAClearValue) {
  struct Case {
    std::string value;
    const char* reason;  // empty: a literal of one clear value
  };
  const Case cases[] = {
      {"", "is empty"},
      {".", "has no digit"},
      {"E5", "has no digit"},
      {"-E5", "has no digit"},
      {"+.", "has no digit"},
      {"-.e3", "has no digit"},
      {"  .", "has no digit"},
      {"-$80000000", "minus before a hexadecimal number past 7FFFFFFF"},
      {"-xFFFFFFFF", "minus before a hexadecimal number past 7FFFFFFF"},
      {"-$7FFFFFFF", ""},
      {"+$FFFFFFFF", ""},
      {"x10", ""},
      {"012", ""},
      {".5", ""},
      {"5.", ""},
      {"0", ""},
      {"99999999999999999999", ""},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> problem = numberLiteralProblem(c.value);
    if (std::string(c.reason).empty()) {
      EXPECT_FALSE(problem) << "[" << c.value << "] " << problem.value_or("");
    } else {
      ASSERT_TRUE(problem) << "[" << c.value << "]";
      EXPECT_NE(problem->find(c.reason), std::string::npos) << *problem;
      EXPECT_EQ(problem->find('\n'), std::string::npos) << *problem;
    }
  }
}

}  // namespace
}  // namespace vlm
