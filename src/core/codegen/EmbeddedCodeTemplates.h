#pragma once
// The code templates as the build embeds them: name and bytes (ASCII, CR LF, no terminating zero).
// The table itself is generated from codegen/resources by EmbedCodeTemplates.cmake.
#include <cstddef>

namespace vlm {

struct EmbeddedCodeTemplate {
  const char* name;
  const unsigned char* bytes;
  std::size_t size;
};

extern const EmbeddedCodeTemplate kEmbeddedCodeTemplates[];
extern const std::size_t kEmbeddedCodeTemplateCount;

}  // namespace vlm
