// Stand-in for the Forms unit of the VCL: a form that can be shown modally (test use only)
unit Forms;

interface

uses Windows, Controls;

type
  TForm = class(TControl)
  public
    ParentWindow : HWND;
    ModalResult : TModalResult;
    ActiveControl : TControl;
    function ShowModal : TModalResult; virtual;
  end;

  TApplication = class
  public
    Handle : HWND;
  end;

var Application : TApplication;

implementation

function TForm.ShowModal : TModalResult;
begin
  result := mrCancel;
end;

end.
