#pragma once
// A property that every input must keep: when it fails, the input is a finding.
#include <cstdio>
#include <cstdlib>

#define VLM_FUZZ_CHECK(condition)                                                         \
  do {                                                                                    \
    if (!(condition)) {                                                                   \
      std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                       \
    }                                                                                     \
  } while (false)
