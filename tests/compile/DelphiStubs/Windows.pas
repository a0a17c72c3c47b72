// Stand-in for the Windows unit of Delphi, with what the generated dialog units use (test use only)
unit Windows;

interface

type
  HWND = PtrUInt;

implementation

end.
