// Stand-in for the Controls unit of the VCL: the base of the controls and the modal results
// (test use only)
unit Controls;

interface

uses Classes;

const
  mrNone   = 0;
  mrOk     = 1;
  mrCancel = 2;

type
  TModalResult = Integer;

  TControl = class(TComponent)
  public
    Caption : string;
  end;

implementation

end.
