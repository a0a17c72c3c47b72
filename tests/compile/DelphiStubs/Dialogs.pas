// Stand-in for the Dialogs unit of the VCL (test use only)
unit Dialogs;

interface

procedure ShowMessage(const msg : string);

implementation

procedure ShowMessage(const msg : string);
begin
end;

end.
