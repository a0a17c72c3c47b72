// Stand-in for the Dialogs unit of the VCL (test use only)
unit Dialogs;

interface

implementation

end.
