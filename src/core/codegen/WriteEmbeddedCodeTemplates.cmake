# Writes the source file that holds the code templates as byte arrays (no terminating zero).
# Called with -DTEMPLATE_DIR=<dir> -DTEMPLATE_NAMES=<name,name,...> -DOUTPUT=<file>.
string(REPLACE "," ";" names "${TEMPLATE_NAMES}")

set(arrays "")
set(rows "")
foreach(name IN LISTS names)
  file(READ "${TEMPLATE_DIR}/${name}.txt" hex HEX)
  string(LENGTH "${hex}" hexLength)
  if(hexLength EQUAL 0)
    message(FATAL_ERROR "The code template ${name}.txt is empty")
  endif()
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  # Twenty bytes a line keeps the generated file readable (CMake's expressions know no {20}).
  string(REPEAT "0x..," 20 line)
  string(REGEX REPLACE "(${line})" "\\1\n    " bytes "${bytes}")
  string(APPEND arrays "const unsigned char k${name}[] = {\n    ${bytes}\n};\n\n")
  string(APPEND rows "    {\"${name}\", k${name}, sizeof k${name}},\n")
endforeach()

list(LENGTH names count)
set(content "// Generated from codegen/resources at build time. Do not edit.
#include \"codegen/EmbeddedCodeTemplates.h\"

namespace vlm {
namespace {

${arrays}}  // namespace

const EmbeddedCodeTemplate kEmbeddedCodeTemplates[] = {
${rows}};

const std::size_t kEmbeddedCodeTemplateCount = ${count};

}  // namespace vlm
")

# Rewrite only on change, so that an unchanged template does not rebuild the library.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" previous)
  if(previous STREQUAL content)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${content}")
