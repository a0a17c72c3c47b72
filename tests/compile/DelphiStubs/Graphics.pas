// Stand-in for the Graphics unit of the VCL (test use only)
unit Graphics;

interface

implementation

end.
