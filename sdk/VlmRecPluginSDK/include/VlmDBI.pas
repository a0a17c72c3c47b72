//
// VlmDBI - date and time values of the host's database interface
//
unit VlmDBI;

interface

type
  // A point in time as the host's database stores it: local time of the recording system
  // with its offset from UTC
  TQLibDateTime = record
    year             : Word;     // e.g. 2009
    month            : Word;     // 1 to 12
    day              : Word;     // 1 to 31
    hour             : Word;     // 0 to 23
    minute           : Word;     // 0 to 59
    second           : Word;     // 0 to 59
    millisecond      : Word;     // 0 to 999
    utcOffsetMinutes : SmallInt; // local time minus UTC, in minutes
  end;
  PQLibDateTime = ^TQLibDateTime;

implementation

end.
