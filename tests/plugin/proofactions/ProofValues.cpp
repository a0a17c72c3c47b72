#include "ProofValues.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace vlm::proof {

namespace {

std::string integerText(std::int64_t value) { return std::to_string(value); }

// Doubles are sums of halves, quarters and eighths: exact in binary, printed alike by C++'s
// %.15g and Delphi's ffGeneral with 15 digits
std::string numberText(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return buffer;
}

SentValue same(const std::string& kind, const std::string& value) { return {kind + ":" + value, value}; }

// Negative for odd numbers, and beyond 32 bits for the 64-bit kinds
std::int64_t int32Of(unsigned serial) { return serial % 2 ? -(1000 + 7 * std::int64_t(serial)) : 100000 + 13 * serial; }
std::int64_t int64Of(unsigned serial) {
  return serial % 2 ? -(9000000000000 + std::int64_t(serial)) : 5000000000 + 1000003 * std::int64_t(serial);
}
double doubleOf(unsigned serial, double fraction) { return (serial % 2 ? -1.0 : 1.0) * (serial + fraction); }

std::string rectText(unsigned serial) {
  return numberText(serial + 0.25) + "," + numberText(-(serial + 0.5)) + "," + numberText(serial + 100.75) + "," +
         numberText(serial + 200.125);
}

// Texts outside ASCII, with blanks; the host takes them in double quotes
std::string wideTextOf(unsigned serial) { return "Wert " + std::to_string(serial) + " Grüße ÄÖÜ €"; }

std::string guidText(unsigned serial) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "{%08X-%04X-%04X-%04X-%012llX}", 0xFB0E3A51u + serial, 0x2F4Cu + serial,
                0xCD8Eu - serial, 0x9A17u + serial, 0x3C5E8B1D0F62ull + serial);
  return buffer;
}

std::string timeText(unsigned serial) {
  char buffer[64];
  const int offset = serial % 2 ? -90 - 15 * int(serial % 4) : 60 + 15 * int(serial % 5);
  std::snprintf(buffer, sizeof buffer, "%04u-%02u-%02uT%02u:%02u:%02u.%03u%+d", 2001 + serial % 25,
                1 + serial % 12, 1 + (serial * 5) % 28, 1 + serial % 23, (serial * 7) % 60, (serial * 11) % 60,
                1 + (serial * 37) % 998, offset);
  return buffer;
}

SentValue textValue(const std::string& kind, const std::string& text) { return {kind + ":\"" + text + "\"", text}; }

using Maker = SentValue (*)(unsigned);

// One row per base type, in the order of BaseType
constexpr std::array<Maker, 14> kMakers = {
    [](unsigned s) { return same("int32", integerText(int32Of(s))); },
    [](unsigned s) { return same("int64", integerText(int64Of(s))); },
    [](unsigned s) { return same("double", numberText(doubleOf(s, 0.375))); },
    [](unsigned s) { return same("bool", s % 2 ? "false" : "true"); },
    [](unsigned s) { return same("guid", guidText(s)); },
    [](unsigned s) { return textValue("text", wideTextOf(s)); },
    [](unsigned s) { return textValue("ansi", "ansi " + std::to_string(s) + " <xml/>"); },
    [](unsigned s) { return same("time", timeText(s)); },
    [](unsigned s) {
      return same("mediachannel", integerText(4000000000 + std::int64_t(s)) + "," + std::to_string(1 + s % 4));
    },
    [](unsigned s) {
      const std::string name = "Profil " + std::to_string(s) + " Süd";
      return SentValue{"resource:\"" + std::to_string(1 + s % 2) + "," + name + "\"",
                       std::to_string(1 + s % 2) + "," + name};
    },
    [](unsigned s) { return same("eventtype", integerText(7000000000 + std::int64_t(s))); },
    [](unsigned s) { return same("rect", rectText(s)); },
    [](unsigned s) {
      return same("videoresult", integerText(8000000000 + std::int64_t(s)) + "," + integerText(-3 - std::int64_t(s)) +
                                     "," + numberText(0.5 + (s % 4) / 8.0) + "," + rectText(s));
    },
    // Enumerations: ordinal 1 or 2 (every enumeration of the SDK has at least three members)
    [](unsigned s) { return same("enum", std::to_string(1 + s % 2)); },
};
static_assert(kMakers.size() == static_cast<std::size_t>(BaseType::SdkType) + 1, "one row per base type");

}  // namespace

SentValue valueOf(BaseType type, unsigned serial) { return kMakers[static_cast<std::size_t>(type)](serial); }

SentValue noValue() { return {"none", "(none)"}; }

SentValue bufferOf(unsigned serial) {
  // A zero byte first and inside, bytes of 0x80 and above, and some text between: a decoder that
  // takes the buffer for zero-terminated or 7-bit text loses or changes bytes
  const std::string text = "buffer " + std::to_string(serial);
  std::string bytes(1, '\0');
  bytes += text;
  bytes += '\0';
  bytes += static_cast<char>(0x80 + serial % 0x80);
  bytes += static_cast<char>(0xFF - serial % 0x40);
  std::string hex;
  char digits[3];
  for (unsigned char byte : bytes) {
    std::snprintf(digits, sizeof digits, "%02X", byte);
    hex += digits;
  }
  return {"binary:" + hex, hex};
}

std::size_t bufferSize(const SentValue& buffer) { return buffer.shown.size() / 2; }

}  // namespace vlm::proof
