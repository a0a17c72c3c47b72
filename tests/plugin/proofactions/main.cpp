// vlm-proof-actions: what the plugin proof needs from the action catalog, written into a folder.
//
//   vlm-proof-actions DIR
//
// DIR/actions.txt            the test host's action script: every action of the catalog, first
//                            as local action, then as hooked action, with a value for every
//                            parameter; optional parameters given in one form and left out in
//                            the other, alternating (left out: of the kind none in the local
//                            form, not listed in the hooked form)
// DIR/expected-handlers.txt  the line each handler has to print for it, in the same order
// DIR/reports-cpp.txt        per handler (local and hooked) its name, a tab and the report line
// DIR/reports-delphi.txt     that the proof writes into its body, in C++ and in Delphi
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "ProofReportLines.h"
#include "ProofValues.h"
#include "actions/ActionCatalog.h"

namespace {

using vlm::ActionEntry;
using vlm::proof::SentValue;

struct Outputs {
  std::ofstream script;
  std::ofstream expected;
};

// Whether the action carries its optional parameter number `optionalIndex` in this form
bool carriesOptional(std::size_t optionalIndex, bool hooked) { return (optionalIndex % 2 == 0) != hooked; }

// The size parameter of a buffer that the action carries, or none with the buffer
SentValue sizeOf(const SentValue& buffer) {
  if (buffer.script == vlm::proof::noValue().script) return vlm::proof::noValue();
  const std::string size = std::to_string(vlm::proof::bufferSize(buffer));
  return {"int32:" + size, size};
}

// One action in one form: its script line and the line its handler prints
void writeAction(Outputs& out, const ActionEntry& entry, bool hooked, unsigned& serial) {
  std::string line = std::string(hooked ? "hook " : "") + std::string(entry.name);
  std::string shown = "plugin handler " + vlm::proof::handlerName(entry, hooked) + ":";
  if (!hooked && entry.hasLocalChannel()) {
    const std::string channel = std::to_string(1 + serial % 3);
    line += " channel=" + channel;
    shown += " localChannel=" + channel;
  }
  std::size_t optionalIndex = 0;
  SentValue value;
  for (std::size_t index = 0; index < entry.parameters.size(); ++index) {
    const vlm::ActionParameter& parameter = entry.parameters[index];
    if (index > 0 && vlm::isBinaryBuffer(entry, index - 1))
      value = sizeOf(value);  // a buffer's size goes with the buffer, given or left out
    else if (parameter.optional && !carriesOptional(optionalIndex++, hooked))
      value = vlm::proof::noValue();
    else if (vlm::isBinaryBuffer(entry, index))
      value = vlm::proof::bufferOf(serial++);
    else
      value = vlm::proof::valueOf(parameter.baseType, serial++);
    // Left out: with the kind none in the local form, not listed at all in the hooked form
    if (!(hooked && value.script == vlm::proof::noValue().script))
      line += " " + std::string(parameter.name) + "=" + value.script;
    shown += " a" + std::string(parameter.name) + "=" + value.shown;
  }
  out.script << line << '\n';
  out.expected << shown << '\n';
}

void writeReports(const std::filesystem::path& folder) {
  std::ofstream cpp(folder / "reports-cpp.txt", std::ios::binary);
  std::ofstream delphi(folder / "reports-delphi.txt", std::ios::binary);
  for (const ActionEntry& entry : vlm::actionEntries()) {
    for (bool hooked : {false, true}) {
      cpp << vlm::proof::handlerName(entry, hooked) << '\t' << vlm::proof::cppReportLine(entry, hooked) << '\n';
      delphi << vlm::proof::handlerName(entry, hooked) << '\t' << vlm::proof::delphiReportLine(entry, hooked)
             << '\n';
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vlm-proof-actions DIR\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  Outputs out{std::ofstream(folder / "actions.txt", std::ios::binary),
              std::ofstream(folder / "expected-handlers.txt", std::ios::binary)};
  if (error || !out.script || !out.expected) {
    std::fprintf(stderr, "vlm-proof-actions: cannot write into %s\n", argv[1]);
    return 1;
  }
  out.script << "# Written by vlm-proof-actions from the action catalog: every action, local then hooked\n";
  unsigned serial = 0;
  for (bool hooked : {false, true})
    for (const ActionEntry& entry : vlm::actionEntries()) writeAction(out, entry, hooked, serial);
  writeReports(folder);
  out.script.close();
  out.expected.close();
  if (!out.script || !out.expected) {
    std::fprintf(stderr, "vlm-proof-actions: cannot write into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
