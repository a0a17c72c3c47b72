//
// ProofReport - lets the action handlers of a test plugin say what they received
//
// The plugin proof adds this unit to the plugin's uses clause and writes one line into the body
// of each action handler it checks, as a plugin developer would write the handler's code:
//     ProofReportLine('OnCustomAction: aInt=' + IntToStr(aInt) + ...);
// which prints "plugin handler OnCustomAction: aInt=..." on the standard output of the process,
// the stream the test host prints on. A library has no console text file of its own, so the
// line goes straight to the handle.
//
unit ProofReport;

interface

procedure ProofReportLine(const text : UTF8String);

implementation

uses Windows;

procedure ProofReportLine(const text : UTF8String);
var line    : UTF8String;
    written : DWORD;
begin
  line := 'plugin handler ' + text + #10;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), PAnsiChar(line)^, Length(line), written, nil);
end;

end.
