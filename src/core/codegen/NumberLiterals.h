#pragma once
// A setting value that GetValueType calls an integer or a double, as a literal of the target
// language with the value the tool reads in it. The default settings function, the typed reads
// of NewSettings and the settings dialogs all write a number's default through numberLiteral.
//
//   hexadecimal   $, x, X, 0x or 0X become the language's prefix (0x in C++, $ in Delphi), the
//                 digits as typed; past 7FFFFFFF, whose bit pattern is a negative 32-bit value,
//                 the literal is cast to the 32-bit type ((__int32)0xFFFFFFFF, Integer($FFFFFFFF))
//   decimal       C++ drops leading zeros, which would make the number octal (012 is written 12,
//   integer       0 stays 0), and writes -2147483648 as (-2147483647 - 1), whose 2147483648 alone
//                 would be unsigned; Delphi writes the digits as typed
//   double        a missing digit on either side of the point becomes 0 (.5 is 0.5, 5. is 5.0);
//                 a number with neither point nor exponent gets .0, so that it is a floating
//                 literal of any size in both languages (2147483648 is 2147483648.0); leading
//                 zeros and the exponent stay as typed
//
// Leading blanks are dropped; a sign stays where it is.
#include <optional>
#include <string>
#include <string_view>

namespace vlm {

// Why a value that GetValueType calls a number has no literal of one clear value, or nothing when
// it has one. A reason reads on after the value. Refused: the empty value, a number with no digit
// on either side of its point (".", "E5", "-.e3"), and a minus before a hexadecimal number past
// 7FFFFFFF (a negative 32-bit value already, whose negation may not fit).
std::optional<std::string> numberLiteralProblem(std::string_view value);

// The literal of a value that GetValueType calls an integer or a double, for C++ or Delphi. A
// value that numberLiteralProblem refuses by its digits is written 0.
std::string numberLiteral(std::string_view value, bool isDelphi);

}  // namespace vlm
