// Classes.hpp stand-in (test use only): the VCL classes are all in vcl.h.
#pragma once

#include <vcl.h>
