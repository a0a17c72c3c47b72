//
// VlmDBI.h - date and time values of the host's database interface
//
#ifndef VLM_DBI_H
#define VLM_DBI_H

#include "VlmPluginPlatform.h"

//
// \struct TQLibDateTime
// \brief A point in time as the host's database stores it: local time of the recording system
// with its offset from UTC
//
struct TQLibDateTime
{
    unsigned short year;              // e.g. 2009
    unsigned short month;             // 1 to 12
    unsigned short day;               // 1 to 31
    unsigned short hour;              // 0 to 23
    unsigned short minute;            // 0 to 59
    unsigned short second;            // 0 to 59
    unsigned short millisecond;       // 0 to 999
    short          utcOffsetMinutes;  // local time minus UTC, in minutes
};

typedef TQLibDateTime* PQLibDateTime;

#endif // VLM_DBI_H
