/*
 * Tests a name against the spelling rules of Delphi or C++ and returns the first broken rule as
 * the tail of a sentence. The tests run from the general to the particular: empty, wrong
 * character, leading digit, then the word lists of the language asked for. The later tests rely on
 * the earlier ones, since they look at the first character and compare plain ASCII text.
 */
#include "request/LanguageIdentifiers.h"

#include <algorithm>
#include <span>

#include "base/Text.h"

namespace vlm {
namespace {

// Delphi's reserved words (letter case does not matter in Delphi), and the units a generated
// Delphi project uses: a library named like one of its units does not compile either.
constexpr std::string_view kDelphiReservedWords[] = {
    "and",         "array",          "as",            "asm",          "begin",
    "case",        "class",          "const",         "constructor",  "destructor",
    "dispinterface", "div",          "do",            "downto",       "else",
    "end",         "except",         "exports",       "file",         "finalization",
    "finally",     "for",            "function",      "goto",         "if",
    "implementation", "in",          "inherited",     "initialization", "inline",
    "interface",   "is",             "label",         "library",      "mod",
    "nil",         "not",            "object",        "of",           "or",
    "out",         "packed",         "procedure",     "program",      "property",
    "raise",       "record",         "repeat",        "resourcestring", "set",
    "shl",         "shr",            "string",        "then",         "threadvar",
    "to",          "try",            "type",          "unit",         "until",
    "uses",        "var",            "while",         "with",         "xor",
};

// Compared without regard to letter case, so "forms" is refused just as "Forms" is. A unit added
// to the Delphi templates needs an entry here, or a project of that name passes this test.
constexpr std::string_view kDelphiUnitNames[] = {
    "System",   "SysInit",  "SysUtils",      "Windows",         "Messages",
    "Classes",  "Graphics", "Controls",      "Forms",           "Dialogs",
    "StdCtrls", "Variants", "PluginMain",    "PluginDialogMain", "PluginActions",
    "VelmorandMediaPlugin", "VlmActions", "VlmActionsTypes", "VlmDBI",   "ActiveX",
};

// C++ keywords and alternative tokens, and gcnew of C++/CLI.
constexpr std::string_view kCppReservedWords[] = {
    "alignas",   "alignof",      "and",          "and_eq",      "asm",         "auto",
    "bitand",    "bitor",        "bool",         "break",       "case",        "catch",
    "char",      "char8_t",      "char16_t",     "char32_t",    "class",       "compl",
    "concept",   "const",        "consteval",    "constexpr",   "constinit",   "const_cast",
    "continue",  "co_await",     "co_return",    "co_yield",    "decltype",    "default",
    "delete",    "do",           "double",       "dynamic_cast", "else",       "enum",
    "explicit",  "export",       "extern",       "false",       "float",       "for",
    "friend",    "goto",         "if",           "inline",      "int",         "long",
    "mutable",   "namespace",    "new",          "noexcept",    "not",         "not_eq",
    "nullptr",   "operator",     "or",           "or_eq",       "private",     "protected",
    "public",    "register",     "reinterpret_cast", "requires", "return",     "short",
    "signed",    "sizeof",       "static",       "static_assert", "static_cast", "struct",
    "switch",    "template",     "this",         "thread_local", "throw",      "true",
    "try",       "typedef",      "typeid",       "typename",    "union",       "unsigned",
    "using",     "virtual",      "void",         "volatile",    "wchar_t",     "while",
    "xor",       "xor_eq",       "gcnew",
};

// Plain range tests keep the answer independent of the locale, and a byte of 0x80 or above is no
// letter whether char is signed or not.
bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Compares whole words, so "beginner" does not match "begin". The caller chooses the letter case
// rule: Delphi ignores case, while in C++ "Class" is a legal name and only "class" is reserved.
bool listed(std::span<const std::string_view> words, std::string_view name, bool ignoreCase) {
  return std::any_of(words.begin(), words.end(), [&](std::string_view word) {
    return ignoreCase ? equalsIgnoreAsciiCase(word, name) : word == name;
  });
}

}  // namespace

std::optional<std::string> identifierProblem(std::string_view name, IdentifierLanguage language) {
  if (name.empty()) return "is empty";
  // Only the first wrong character is reported; "a-b c" is refused for its "-" and the blank is
  // not mentioned.
  const auto bad = std::find_if(name.begin(), name.end(),
                                [](char c) { return !isAsciiLetter(c) && !isAsciiDigit(c) && c != '_'; });
  if (bad != name.end()) {
    const std::string shown = *bad == ' ' ? "a blank" : "\"" + std::string(1, *bad) + "\"";
    // Such a byte is just a part of a UTF-8 character, and quoting it alone would put broken text
    // into the message, so this reason leaves it out and `shown` goes unused.
    if (static_cast<unsigned char>(*bad) >= 0x80) {
      return "holds a character other than the ASCII letters, digits and \"_\" an identifier is made of";
    }
    return "holds " + shown + "; an identifier has only letters, digits and \"_\"";
  }
  // front() needs a name that is not empty, which the first test has made sure of.
  if (isAsciiDigit(name.front())) return "starts with a digit";
  if (language == IdentifierLanguage::Delphi) {
    if (listed(kDelphiReservedWords, name, true)) return "is a reserved word of Delphi";
    if (listed(kDelphiUnitNames, name, true)) return "is the name of a unit the project uses";
    return std::nullopt;
  }
  if (listed(kCppReservedWords, name, false)) return "is a reserved word of C++";
  // The size test comes before name[1] is read, so a lone "_" passes. "_Main" and "__main" are
  // refused, "_main" is accepted.
  if (name.starts_with("__") || (name.size() > 1 && name[0] == '_' && name[1] >= 'A' && name[1] <= 'Z')) {
    return "starts with \"__\" or \"_\" and a capital letter, which C++ reserves for the compiler";
  }
  return std::nullopt;
}

}  // namespace vlm
