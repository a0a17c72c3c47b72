// Stand-in for the Messages unit of Delphi (test use only)
unit Messages;

interface

implementation

end.
