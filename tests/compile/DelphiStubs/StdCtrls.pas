// Stand-in for the StdCtrls unit of the VCL, with the controls of the generated dialog form
// (test use only)
unit StdCtrls;

interface

uses Controls;

type
  TLabel = class(TControl);

  TButton = class(TControl);

  TEdit = class(TControl)
  public
    Text : string;
  end;

implementation

end.
