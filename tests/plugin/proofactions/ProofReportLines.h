#pragma once
// The report line that the plugin proof writes into a handler of a generated plugin: one
// statement (C++) or one line of statements (Delphi) that prints the handler's name and every
// argument it received, through ProofReport.h or ProofReport.pas. A binary buffer (isBinaryBuffer)
// is printed as as many bytes as its size parameter says.
#include <string>

#include "actions/ActionCatalog.h"

namespace vlm::proof {

// The handler's name: "On" + prefix + action name ("On" or "OnHook" ...).
std::string handlerName(const ActionEntry& entry, bool hooked);

// `ProofReport("OnX").Int("localChannel", localChannel).Time("aWhen", aWhen).End();`
std::string cppReportLine(const ActionEntry& entry, bool hooked);

// `ProofBegin('OnX'); ProofInt('localChannel', localChannel); ... ProofEnd;`
std::string delphiReportLine(const ActionEntry& entry, bool hooked);

}  // namespace vlm::proof
