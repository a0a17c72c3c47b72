//
// ProofReport - lets the action handlers of a test plugin say what they received
//
// The plugin proof adds this unit to the plugin's uses clause and writes one line of statements
// into the body of each action handler, as a plugin developer would write the handler's code:
//     ProofBegin('OnCustomAction'); ProofInt('aInt', aInt); ProofWide('aString', aString); ProofEnd;
// which prints "plugin handler OnCustomAction: aInt=4711 aString=proof text" on the standard
// output of the process, the stream the test host prints on. Each value is printed as the test
// host's action script writes it, as ProofReport.h prints it for C++ plugins; an optional
// argument that the action left out prints "(none)". A library has no console text file of its
// own, so the line goes straight to the handle.
//
unit ProofReport;

interface

uses VlmDBI, VlmActionsTypes;

procedure ProofBegin(const handler : UTF8String);
procedure ProofInt(const name : UTF8String; value : Int64);
procedure ProofFloat(const name : UTF8String; value : Double);
procedure ProofBool(const name : UTF8String; value : Boolean);
procedure ProofWide(const name : UTF8String; value : PWideChar);
procedure ProofAnsi(const name : UTF8String; value : PAnsiChar);
procedure ProofBytes(const name : UTF8String; data : PAnsiChar; size : Integer);
procedure ProofGuid(const name : UTF8String; const value : TGUID);
procedure ProofTime(const name : UTF8String; const value : TQLibDateTime);
procedure ProofChannel(const name : UTF8String; const value : TPlcMediaChannelID);
procedure ProofResource(const name : UTF8String; const value : TPlcResourceID);
procedure ProofEventType(const name : UTF8String; const value : TPlcEventTypeID);
procedure ProofRect(const name : UTF8String; const value : TPlcRect);
procedure ProofVideoResult(const name : UTF8String; const value : TPlcVideoResultDataSet);
procedure ProofNone(const name : UTF8String);
procedure ProofEnd;

implementation

uses Windows, SysUtils;

var line : UTF8String;

procedure Add(const name : UTF8String; const value : UTF8String);
begin
  line := line + ' ' + name + '=' + value;
end;

function NumberText(value : Double) : UTF8String;
var settings : TFormatSettings;
begin
  settings := DefaultFormatSettings;
  settings.DecimalSeparator := '.';
  result := UTF8String(FloatToStrF(value, ffGeneral, 15, 0, settings));
end;

function Padded(value : Integer; digits : Integer) : UTF8String;
begin
  result := UTF8String(IntToStr(value));
  while Length(result) < digits do
    result := '0' + result;
end;

function RectText(const value : TPlcRect) : UTF8String;
begin
  result := NumberText(value.left) + ',' + NumberText(value.top) + ',' + NumberText(value.right) + ',' +
            NumberText(value.bottom);
end;

procedure ProofBegin(const handler : UTF8String);
begin
  line := 'plugin handler ' + handler + ':';
end;

procedure ProofInt(const name : UTF8String; value : Int64);
begin
  Add(name, UTF8String(IntToStr(value)));
end;

procedure ProofFloat(const name : UTF8String; value : Double);
begin
  Add(name, NumberText(value));
end;

procedure ProofBool(const name : UTF8String; value : Boolean);
begin
  if value then Add(name, 'true') else Add(name, 'false');
end;

procedure ProofWide(const name : UTF8String; value : PWideChar);
begin
  if value = nil then ProofNone(name) else Add(name, UTF8Encode(WideString(value)));
end;

procedure ProofAnsi(const name : UTF8String; value : PAnsiChar);
var bytes : RawByteString;
begin
  if value = nil then
    ProofNone(name)
  else
  begin
    SetString(bytes, value, StrLen(value));
    SetCodePage(bytes, CP_UTF8, false);
    Add(name, UTF8String(bytes));
  end;
end;

procedure ProofBytes(const name : UTF8String; data : PAnsiChar; size : Integer);
var text : UTF8String;
    i    : Integer;
begin
  if data = nil then
    ProofNone(name)
  else
  begin
    text := '';
    for i := 0 to size - 1 do
      text := text + UTF8String(IntToHex(Ord(data[i]), 2));
    Add(name, text);
  end;
end;

procedure ProofGuid(const name : UTF8String; const value : TGUID);
var text : UTF8String;
    i    : Integer;
begin
  text := UTF8String('{' + IntToHex(value.D1, 8) + '-' + IntToHex(value.D2, 4) + '-' + IntToHex(value.D3, 4) + '-');
  for i := 0 to 7 do
  begin
    if i = 2 then text := text + '-';
    text := text + UTF8String(IntToHex(value.D4[i], 2));
  end;
  Add(name, text + '}');
end;

procedure ProofTime(const name : UTF8String; const value : TQLibDateTime);
var offset : UTF8String;
begin
  offset := UTF8String(IntToStr(value.utcOffsetMinutes));
  if value.utcOffsetMinutes >= 0 then offset := '+' + offset;
  Add(name, Padded(value.year, 4) + '-' + Padded(value.month, 2) + '-' + Padded(value.day, 2) + 'T' +
            Padded(value.hour, 2) + ':' + Padded(value.minute, 2) + ':' + Padded(value.second, 2) + '.' +
            Padded(value.millisecond, 3) + offset);
end;

procedure ProofChannel(const name : UTF8String; const value : TPlcMediaChannelID);
begin
  Add(name, UTF8String(IntToStr(value.id) + ',' + IntToStr(value.localChannel)));
end;

procedure ProofResource(const name : UTF8String; const value : TPlcResourceID);
begin
  Add(name, UTF8String(IntToStr(Ord(value.kind))) + ',' + UTF8Encode(WideString(PWideChar(@value.name[0]))));
end;

procedure ProofEventType(const name : UTF8String; const value : TPlcEventTypeID);
begin
  Add(name, UTF8String(IntToStr(value.id)));
end;

procedure ProofRect(const name : UTF8String; const value : TPlcRect);
begin
  Add(name, RectText(value));
end;

procedure ProofVideoResult(const name : UTF8String; const value : TPlcVideoResultDataSet);
begin
  Add(name, UTF8String(IntToStr(value.resultID) + ',' + IntToStr(value.resultType) + ',') +
            NumberText(value.confidence) + ',' + RectText(value.area));
end;

procedure ProofNone(const name : UTF8String);
begin
  Add(name, '(none)');
end;

procedure ProofEnd;
var text    : UTF8String;
    written : DWORD;
begin
  text := line + #10;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), PAnsiChar(text)^, Length(text), written, nil);
  line := '';
end;

end.
