#pragma once
// A value the tool quotes itself, escaped for the kind of text it lands in, so that it arrives as
// the same value. Each function returns the contents only; the caller writes the quote marks.
#include <cstddef>
#include <string>
#include <string_view>

namespace vlm {

// Inside "..." of C++ and C++/CLI: backslash and quotation mark get a backslash before them, and
// a "?" after a "?" is written "\?" so that older compilers read no trigraph.
std::string escapeCppString(std::string_view text);

// Which characters a wide literal writes as escapes of their UTF-16 code units: those the file's
// code page cannot hold, or every one outside ASCII (a text that reads the same whatever code page
// the compiler reads the source in).
enum class EscapedCharacters { OutsideCodePage, OutsideAscii };

// Inside L"..." of C++ and C++/CLI: as escapeCppString, and a character outside Windows-1252
// (which the file cannot hold), or outside ASCII, as \x escapes of its UTF-16 code units; where a
// hexadecimal digit follows such an escape, the literal is closed and a new one opened (" L"), so
// that the digit is not read as part of the escape.
std::string escapeCppWideString(std::string_view text,
                                EscapedCharacters escaped = EscapedCharacters::OutsideCodePage);

// Inside '...' of Delphi source and of a Delphi form file (.dfm): the apostrophe is doubled, and
// a character outside Windows-1252 is written as #$ codes of its UTF-16 code units between the
// quoted parts ('...'#$4E2D'...').
std::string escapeDelphiString(std::string_view text);

// A whole Delphi string literal of the text, quote marks included, every character outside ASCII
// written as #$ codes of its UTF-16 code units between the quoted parts, and no empty quoted part:
// 'Kamera S'#$00FC'd', #$D83D#$DE00 ('' for an empty text).
std::string delphiCodedLiteral(std::string_view text);

// A whole Delphi string literal of the text, quote marks included. Delphi reads at most 255
// characters in one literal, so a longer text is written as literals of at most 255 characters
// joined by " + ".
std::string delphiStringLiteral(std::string_view text);

// Inside "..." of a resource script (.rc): the quotation mark is doubled and the backslash,
// which starts an escape there as in C, gets a backslash before it; a "?" after a "?" is written
// as the octal escape \077, so that a preprocessor that reads trigraphs finds none.
std::string escapeResourceString(std::string_view text);

// Inside L"..." of a resource script: as escapeResourceString, and a character outside
// Windows-1252 as \x escapes of its UTF-16 code units, four hexadecimal digits each (the resource
// compiler reads at most four after \x in a wide string, so a digit that follows is a character).
std::string escapeResourceWideString(std::string_view text);

// An XML attribute value or element text: & < > " ' as character references. Two hyphens in a
// row become "-&#45;" so that a value that lands in an XML comment does not end it early.
std::string escapeXmlText(std::string_view text);

// A value in an MSBuild project file, before XML escaping: MSBuild's special characters
// % $ @ ; ' ? * as %XX escapes (%25 %24 %40 %3B %27 %3F %2A), which MSBuild reads back as the
// characters. With keepMacros, a "$(NAME)" macro (letters, digits, "_" and ".") stays as it is,
// for MSBuild to resolve.
std::string escapeMsBuild(std::string_view text, bool keepMacros);

// The length of the "$(NAME)" macro that starts at `pos`, or 0.
std::size_t macroLengthAt(std::string_view text, std::size_t pos);

}  // namespace vlm
