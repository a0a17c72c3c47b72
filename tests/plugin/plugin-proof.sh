#!/usr/bin/env bash
# Plugin proof: writes one plugin project with vlm-create, builds its library the way the
# project file describes, checks the library's exports and runs it in the SDK's test host.
#
#   plugin-proof.sh --platform linux|windows --target TARGET --variant NAME
#                   --vlm-create PROGRAM --proof-actions PROGRAM --host PROGRAM --work DIR
#                   [--fpc PROGRAM --fpc-units DIR] [--object-cache DIR]
#
# TARGET: the template directory of one of the ten targets (VC7_1, VC8_0, VC8_0_CPP_CLI, VC9_0,
# VC9_0_CPP_CLI, BCB6, CB2009, Delphi7, Delphi2006, Delphi2009).
# linux: the C++ sources with g++ into a shared library, run by the Linux host.
# windows: into a 32-bit Windows DLL (i386, as every target's project builds it) run by the
#   32-bit PluginFormTest.exe (--host) under Wine (WINEPREFIX and friends come from the caller):
#   C++ sources with MinGW-w64 i686, Delphi sources with the Free Pascal compiler for i386
#   (--fpc: ppcross386 of fpc-i386-compiler.sh) and its Win32 run-time units (--fpc-units:
#   those of fpc-win32-rtl.sh). The C++Builder projects, which have no module
#   definition file, are built as C++Builder builds them: the entry functions marked dllexport
#   and exported without the decoration of __stdcall (-Wl,--kill-at).
# --object-cache: where the objects of the SDK's own C++ source are kept for the next plugin.
#
# The request is requests/NAME.json; a variant whose name starts with "all-actions" gets every
# action of the catalog ticked as local and hooked action. --proof-actions is vlm-proof-actions,
# which writes from the action catalog the report line of every handler and, for the
# all-actions run, the host's action script (every action, local and hooked, a value for every
# parameter) and the line each handler has to print. The proof changes the generated sources in
# one way only: in every action handler the "Enter code" marker gives way to one line that
# prints what the handler received (ProofReport.h, ProofReport.pas), and a Delphi main unit uses
# the unit ProofReport for it. Other variants send the actions of actions.txt.
#
# The host's output then has to hold a line that ends with each line of expected/NAME.txt; a line
# there that starts with "!" must not occur anywhere in the output, "cpp:" or "delphi:" in front limits a line to
# plugins of that language, "#" starts a comment. In the all-actions run the handlers' lines
# must be exactly the expected ones, in the order the actions were sent.
#
# Everything goes below the work directory, which is emptied first; the host's output is
# kept in host-output.txt. Exit 1 with the reason on stderr when anything fails.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

die() { echo "plugin-proof: $*" >&2; exit 2; }
fail() { echo "plugin-proof ($platform $target $variant): $*" >&2; exit 1; }

platform="" target="" variant="" vlm_create="" host="" work="" fpc="" fpc_units="" object_cache=""
proof_actions=""
while (($#)); do
  case "$1" in
    --platform) platform="$2"; shift 2 ;;
    --target) target="$2"; shift 2 ;;
    --variant) variant="$2"; shift 2 ;;
    --vlm-create) vlm_create="$2"; shift 2 ;;
    --host) host="$2"; shift 2 ;;
    --work) work="$2"; shift 2 ;;
    --fpc) fpc="$2"; shift 2 ;;
    --fpc-units) fpc_units="$2"; shift 2 ;;
    --object-cache) object_cache="$2"; shift 2 ;;
    --proof-actions) proof_actions="$2"; shift 2 ;;
    *) die "unknown argument $1" ;;
  esac
done
[[ "$platform" == linux || "$platform" == windows ]] || die "--platform must be linux or windows"
request="$here/requests/$variant.json"
[[ -f "$request" ]] || die "no request $request"
[[ -f "$here/expected/$variant.txt" ]] || die "no expectation $here/expected/$variant.txt"
[[ -x "$vlm_create" ]] || die "vlm-create not found: $vlm_create"
[[ -f "$host" ]] || die "test host not found: $host"
[[ -n "$work" ]] || die "--work is missing"
[[ -x "$proof_actions" ]] || die "vlm-proof-actions not found: $proof_actions"

# ---- The targets -------------------------------------------------------------------------------
# template directory | compiler name of vlm-create | language | project file suffix
targets=(
  "VC7_1|VisualC 2003 (VC 7.1)|cpp|vcproj"
  "VC8_0|VisualC 2005 (VC 8.0)|cpp|vcproj"
  "VC8_0_CPP_CLI|VisualC 2005 (VC 8.0) C++/CLI - managed|cpp|vcproj"
  "VC9_0|VisualC 2008 (VC 9.0)|cpp|vcproj"
  "VC9_0_CPP_CLI|VisualC 2008 (VC 9.0) C++/CLI - managed|cpp|vcproj"
  "BCB6|CBuilder 6|cpp|bpr"
  "CB2009|CBuilder 2009 Codegear RAD Studio|cpp|cbproj"
  "Delphi7|Delphi 7|delphi|dof"
  "Delphi2006|Delphi 2006 - BDS|delphi|bdsproj"
  "Delphi2009|Delphi 2009 - Codegear RAD Studio|delphi|dproj"
)
compiler_name="" language="" project_suffix=""
for row in "${targets[@]}"; do
  IFS='|' read -r directory name row_language suffix <<<"$row"
  if [[ "$directory" == "$target" ]]; then
    compiler_name="$name" language="$row_language" project_suffix="$suffix"
  fi
done
[[ -n "$compiler_name" ]] || die "unknown target $target"
[[ "$language" == cpp || "$platform" == windows ]] || die "Delphi plugins are built for windows only"
if [[ "$language" == delphi ]]; then
  [[ -x "$fpc" ]] || die "--fpc names no Free Pascal compiler: $fpc"
  [[ -f "$fpc_units/system.ppu" ]] || die "--fpc-units names no Free Pascal Win32 units: $fpc_units"
fi

# The bundled SDK beside the program: <sdk>/Bin/vlm-create; the projects name it as
# $(VLMSDKPATH)\VlmRecPluginSDK
sdk="$(cd "$(dirname "$vlm_create")/.." && pwd)"
sdk_parent="$(dirname "$sdk")"
unset VlmProjects
export VLMSDKPATH="$sdk_parent"

rm -rf "$work"
mkdir -p "$work"
project="$work/project"

# ---- Generation --------------------------------------------------------------------------------
extra=()
if [[ "$variant" == all-actions* ]]; then
  mapfile -t actions < <("$vlm_create" actions --json |
                         sed -n 's/^    "name": "\([A-Za-z0-9_]*\)",$/\1/p')
  ((${#actions[@]} > 300)) || fail "could not read the action catalog from vlm-create actions --json"
  for action in "${actions[@]}"; do
    extra+=(--local-action "$action" --hooked-action "$action")
  done
fi
if ! output="$("$vlm_create" generate --request "$request" --compiler "$compiler_name" \
      --project-dir "$project" "${extra[@]}" 2>&1)"; then
  fail "vlm-create failed: $output"
fi
project_files=("$project"/*."$project_suffix")
[[ -f "${project_files[0]}" ]] || fail "no .$project_suffix project file written"
project_file="${project_files[0]}"
project_name="$(basename "$project_file" ".$project_suffix")"

# ---- What the handlers report ------------------------------------------------------------------
# vlm-proof-actions writes, from the action catalog, the report line of every handler (local and
# hooked) in C++ and in Delphi, the action script of the all-actions run and what each handler
# has to print for it
"$proof_actions" "$work/proof-actions" || fail "vlm-proof-actions failed"
if [[ "$language" == cpp ]]; then
  report_table="$work/proof-actions/reports-cpp.txt" sources=("$project"/*.cpp)
  head='PluginContinueMode[ \t]+On[A-Za-z0-9_]+'
  marker_start='#pragma message("Enter code to handle action '
else
  report_table="$work/proof-actions/reports-delphi.txt" sources=("$project"/*.pas)
  head='TActionDispatcher[.]On[A-Za-z0-9_]+'
  marker_start="{\$Message Hint 'Enter code to handle action "
fi

# In each handler, the "enter code" marker gives way to the handler's report line (in the file's
# own line ends). The handler's name comes from the last handler head above the marker:
# "PluginContinueMode OnX(" in C++, "TActionDispatcher.OnX(" in Delphi.
insert_reports() {  # insert_reports FILE
  awk -v head="$head" -v marker_start="$marker_start" '
    FNR == NR { split($0, row, "\t"); report[row[1]] = substr($0, length(row[1]) + 2); next }
    match($0, head) {
      handler = substr($0, RSTART, RLENGTH)
      sub(/^.*[ \t.]/, "", handler)
    }
    {
      cr = sub(/\r$/, "") ? "\r" : ""
      text = $0
      sub(/^[ \t]+/, "", text)
      if (index(text, marker_start) == 1 && handler in report) {
        indent = substr($0, 1, length($0) - length(text))
        print indent report[handler] cr
      } else {
        print $0 cr
      }
    }' "$report_table" "$1" >"$1.new"
  mv "$1.new" "$1"
}

for source in "${sources[@]}"; do insert_reports "$source"; done
# Every handler reports: no marker is left
if unreported="$(grep -hF -- "$marker_start" "${sources[@]}" | head -n 3)" && [[ -n "$unreported" ]]; then
  fail "handlers without a report line: $unreported"
fi
if [[ "$language" == delphi ]]; then
  # The unit that prints the report lines joins the main unit's uses clause
  sed -i -E 's/^uses /uses ProofReport, /' "$project/PluginMain.pas"
fi

# ---- The project file --------------------------------------------------------------------------
# A path as a project file names it: backslashes, relative to the project, $(VLMSDKPATH) for the
# SDK's parent directory
resolve_path() {
  local path="${1//\\//}"
  path="${path//\$(VLMSDKPATH)/$sdk_parent}"
  [[ "$path" == /* ]] || path="$project/${path#./}"
  printf '%s\n' "$path"
}

# A macro of a C++Builder 6 project (<NAME value="..."/>)
bpr_macro() { grep -oE "<$1 value=\"[^\"]*\"" "$project_file" | head -n 1 | sed -E 's/^<[A-Z]+ value="(.*)"$/\1/'; }

# The C++ sources and include directories the project file names, one per line
project_sources() {
  case "$project_suffix" in
    vcproj) grep -oE 'RelativePath="[^"]*\.(cpp|c|cxx)"' "$project_file" | sed -E 's/^RelativePath="(.*)"$/\1/' ;;
    bpr)  # each object file's source, from the project directory or a directory of PATHCPP
      local object source dir found
      for object in $(bpr_macro OBJFILES); do
        found=""
        for dir in . $(bpr_macro PATHCPP | tr ';' ' '); do
          source="$dir\\${object%.obj}.cpp"
          [[ -z "$found" && -f "$(resolve_path "$source")" ]] && found="$source"
        done
        printf '%s\n' "${found:-${object%.obj}.cpp}"
      done ;;
    *) grep -oE '<CppCompile Include="[^"]*"' "$project_file" | sed -E 's/^<CppCompile Include="(.*)"$/\1/' ;;
  esac
}
project_resources() {
  case "$project_suffix" in
    vcproj) grep -oE 'RelativePath="[^"]*\.rc"' "$project_file" | sed -E 's/^RelativePath="(.*)"$/\1/' || true ;;
    bpr)  # the project's own .res is the one the IDE writes its version information into
      local resource
      for resource in $(bpr_macro RESFILES); do
        [[ "$resource" == "$project_name.res" ]] || printf '%s\n' "${resource%.res}.rc"
      done ;;
    *) grep -oE '<ResourceCompile Include="[^"]*"' "$project_file" |
         sed -E 's/^<ResourceCompile Include="(.*)"$/\1/' || true ;;
  esac
}
project_include_dirs() {
  case "$project_suffix" in
    vcproj) grep -oE 'AdditionalIncludeDirectories="[^"]*"' "$project_file" | head -n 1 |
              sed -E 's/^AdditionalIncludeDirectories="(.*)"$/\1/' | tr ';' '\n' ;;
    bpr) bpr_macro INCLUDEPATH | tr ';' '\n' | grep -v '^\$(BCB)' || true ;;
    *) grep -oE '<IncludePath>[^<]*</IncludePath>' "$project_file" | head -n 1 |
         sed -E 's|^<IncludePath>(.*)</IncludePath>$|\1|' | tr ';' '\n' | grep -v '^\$(IncludePath)$' || true ;;
  esac
}
project_def_file() {
  case "$project_suffix" in
    vcproj) grep -oE 'ModuleDefinitionFile="[^"]*"' "$project_file" | head -n 1 |
              sed -E 's/^ModuleDefinitionFile="(.*)"$/\1/' || true ;;
    bpr) true ;;
    *) grep -oE '<DefFile Include="[^"]*"|<ILINK_DefFile>[^<]*' "$project_file" | head -n 1 |
         sed -E 's/^<DefFile Include="(.*)"$/\1/; s/^<ILINK_DefFile>//' || true ;;
  esac
}
project_unit_dirs() {
  case "$project_suffix" in
    dof) tr -d '\r' <"$project_file" | sed -n 's/^SearchPath=//p' | head -n 1 | tr ';' '\n' ;;
    bdsproj) grep -oE '<Directories Name="SearchPath">[^<]*<' "$project_file" | head -n 1 |
               sed -E 's/^<Directories Name="SearchPath">(.*)<$/\1/' | tr ';' '\n' ;;
    *) grep -oE '<DCC_UnitSearchPath>[^<]*</DCC_UnitSearchPath>' "$project_file" | head -n 1 |
         sed -E 's|^<DCC_UnitSearchPath>(.*)</DCC_UnitSearchPath>$|\1|' | tr ';' '\n' |
         grep -v '^\$(DCC_UnitSearchPath)$' || true ;;
  esac
}

# ---- Build -------------------------------------------------------------------------------------
# The interface IDs for the ATL stand-in: one specialization of AtlInterfaceId per interface that
# the SDK's headers give a __declspec(uuid("...")), with the interface declared ahead
write_interface_ids() {  # write_interface_ids FILE
  local id name
  {
    echo "// Written by plugin-proof.sh from the SDK's headers: the interface IDs for atlbase.h"
    echo "#ifndef VLM_TEST_ATL_STAND_IN_INTERFACE_IDS_H"
    echo "#define VLM_TEST_ATL_STAND_IN_INTERFACE_IDS_H"
    { grep -rhoE '__declspec\(uuid\("[0-9A-Fa-f-]{36}"\)\)[[:space:]]+[A-Za-z_][A-Za-z0-9_]*' \
        "$sdk/include" || true; } |
      sed -E 's/^__declspec\(uuid\("([^"]*)"\)\)[[:space:]]+(.*)$/\1 \2/' | sort -u |
      while read -r id name; do
        local hex="${id//-/}"
        printf 'struct %s;\n' "$name"
        printf 'template <> inline const GUID& ATL::AtlInterfaceId<%s>()\n{\n' "$name"
        printf '    static const GUID id = { 0x%s, 0x%s, 0x%s, { 0x%s, 0x%s, 0x%s, 0x%s, 0x%s, 0x%s, 0x%s, 0x%s } };\n' \
          "${hex:0:8}" "${hex:8:4}" "${hex:12:4}" "${hex:16:2}" "${hex:18:2}" "${hex:20:2}" \
          "${hex:22:2}" "${hex:24:2}" "${hex:26:2}" "${hex:28:2}" "${hex:30:2}"
        printf '    return id;\n}\n'
      done
    echo "#endif"
  } >"$1"
}

if [[ "$platform" == linux ]]; then library="$work/lib$project_name.so"; else library="$work/$project_name.dll"; fi

# Compiles one C++ source into an object. A source of the SDK is the same for every plugin of a
# platform: its object is kept in the object cache, under the hash of the SDK's headers and the
# compiler's command line, and made once even when several proofs run at the same time.
compile_cpp() {  # compile_cpp SOURCE OBJECT COMPILER OPTIONS...
  local source="$1" object="$2" output
  shift 2
  if [[ -n "$object_cache" && "$source" == "$sdk"/* ]]; then
    local key cached
    key="$( { cat "$sdk"/include/*; printf '%s\n' "$source" "$@"; } | sha1sum | cut -c1-16)"
    cached="$object_cache/$(basename "$source" .cpp)-$key.o"
    mkdir -p "$object_cache"
    (
      flock 9
      [[ -f "$cached" ]] || compile_cpp_now "$source" "$cached.part" "$@"
      [[ ! -f "$cached.part" ]] || mv "$cached.part" "$cached"
    ) 9>"$object_cache/.lock"
    cp "$cached" "$object"
  else
    compile_cpp_now "$source" "$object" "$@"
  fi
}
compile_cpp_now() {  # compile_cpp_now SOURCE OBJECT COMPILER OPTIONS...
  local source="$1" object="$2" compiler="$3" output
  shift 3
  if ! output="$("$compiler" "$@" -c "$source" -o "$object" 2>&1)"; then
    grep -v -e 'note: #pragma message' -e '^ *[0-9]* | #pragma message' -e '^ *| *\^' \
      -e 'In member function' <<<"$output" >&2 || true
    fail "$(basename "$source") does not compile"
  fi
}

build_cpp() {
  local sources=() includes=() objects=() source path def index=0
  while IFS= read -r source; do
    [[ -n "$source" ]] || continue
    path="$(resolve_path "$source")"
    [[ -f "$path" ]] || fail "the project file names $source, which does not exist ($path)"
    sources+=("$path")
  done < <(project_sources)
  ((${#sources[@]} > 0)) || fail "the project file names no C++ source"
  while IFS= read -r source; do
    [[ -n "$source" ]] || continue
    path="$(resolve_path "$source")"
    # An include directory that does not exist is skipped, as the IDE's compilers do
    [[ ! -d "$path" ]] || includes+=(-I "$path")
  done < <(project_include_dirs)

  mkdir -p "$work/atl" "$work/objects"
  write_interface_ids "$work/atl/AtlStandInInterfaceIds.h"
  local compiler linker libraries=() options=(-std=c++17 -O0 -g0 -Wno-unknown-pragmas -Wno-attributes
                                 -include "$here/ProofReport.h" -I "$work/atl")
  if [[ "$platform" == linux ]]; then
    compiler="${CXX_FOR_PLUGINS:-g++}"
    # Outside Windows the SDK's headers do not include <atlbase.h>: the stand-in goes first
    # Hidden by default, as in a DLL: only what the SDK marks for export is exported
    options+=(-fPIC -fvisibility=hidden -include "$here/AtlStandIn/atlbase.h")
    linker=(-shared -Wl,--no-undefined)
  else
    compiler="i686-w64-mingw32-g++-posix"
    options+=(-I "$here/AtlStandIn")
    # oleaut32 (the COM strings) is among the libraries Visual C++ links by default
    linker=(-shared -static -Wl,--enable-stdcall-fixup)
    libraries=(-loleaut32)
    if [[ "$project_suffix" == bpr || "$project_suffix" == cbproj ]]; then
      # As C++Builder builds it: exported by dllexport, under the undecorated name
      options+=(-D'VLM_PLUGIN_ENTRY=extern "C" __declspec(dllexport)')
      linker+=(-Wl,--kill-at)
    fi
  fi
  for source in "${sources[@]}"; do
    index=$((index + 1))
    compile_cpp "$source" "$work/objects/$index.o" "$compiler" "${options[@]}" "${includes[@]}"
    objects+=("$work/objects/$index.o")
  done

  if [[ "$platform" == windows ]]; then
    # The resources (icon, version information) with the resource compiler of MinGW
    while IFS= read -r source; do
      [[ -n "$source" ]] || continue
      path="$(resolve_path "$source")"
      [[ -f "$path" ]] || fail "the project file names $source, which does not exist ($path)"
      index=$((index + 1))
      if ! output="$(cd "$(dirname "$path")" && i686-w64-mingw32-windres -c 1252 "${includes[@]}" \
            -O coff "$(basename "$path")" -o "$work/objects/$index.o" 2>&1)"; then
        echo "$output" >&2
        fail "the resources $source do not compile"
      fi
      objects+=("$work/objects/$index.o")
    done < <(project_resources)
    # The module definition file that names the exports, where the project has one
    def="$(project_def_file)"
    if [[ -n "$def" ]]; then
      path="$(resolve_path "$def")"
      [[ -f "$path" ]] || fail "the project file names the module definition $def, which does not exist"
      objects+=("$path")
    fi
  fi
  if ! output="$("$compiler" "${linker[@]}" "${objects[@]}" "${libraries[@]}" -o "$library" 2>&1)"; then
    echo "$output" >&2
    fail "the plugin does not link"
  fi
}

build_delphi() {
  local units=() dir path out="$work/units"
  mkdir -p "$out"
  while IFS= read -r dir; do
    [[ -n "$dir" ]] || continue
    path="$(resolve_path "$dir")"
    [[ ! -d "$path" ]] || units+=(-Fu"$path")
  done < <(project_unit_dirs)
  cp "$here/ProofReport.pas" "$project/"
  # The IDE writes the project's resource file (icon, version information) when it first opens
  # the project; here it is made from the project's icon
  if grep -qiE '^\{\$R \*\.res\}' "$project/$project_name.dpr" && [[ ! -f "$project/$project_name.res" ]]; then
    local icon_script="$work/ide-resources.rc"
    : >"$icon_script"
    [[ ! -f "$project/PluginIcon.ico" ]] || echo 'MAINICON ICON "PluginIcon.ico"' >"$icon_script"
    if ! output="$(cd "$project" && i686-w64-mingw32-windres -O res "$icon_script" \
          -o "$project_name.res" 2>&1)"; then
      echo "$output" >&2
      fail "could not write the project's resource file"
    fi
  fi
  if ! output="$(cd "$project" && "$fpc" -Twin32 -Pi386 -Mdelphi -n -vew \
        -Fu"$fpc_units" "${units[@]}" -FU"$out" -FE"$work" "$project_name.dpr" 2>&1)"; then
    grep -E '(Error|Fatal):' <<<"$output" >&2 || echo "$output" >&2
    fail "the plugin does not build"
  fi
  [[ -f "$library" ]] || fail "Free Pascal wrote no $library"
}

if [[ "$language" == cpp ]]; then build_cpp; else build_delphi; fi

# ---- Exports -----------------------------------------------------------------------------------
# A plugin library exports exactly one entry point, PluginRequest, with its plain name
if [[ "$platform" == linux ]]; then
  # The standard library's templates keep their default visibility and are left aside
  symbols="$(nm -D --defined-only "$library" | awk '$2 ~ /^[TtWw]$/ && $3 != "_init" && $3 != "_fini" {print $3}')"
  exported="$(paste <(echo "$symbols") <(echo "$symbols" | c++filt) |
              grep -vE $'\t'"(.*(std|__gnu_cxx)::|operator (new|delete))" | cut -f1 || true)"
  [[ "$exported" == PluginRequest ]] ||
    fail "the library must export exactly PluginRequest, it exports: $(tr '\n' ' ' <<<"$exported")"
else
  format="$(i686-w64-mingw32-objdump -f "$library" | sed -n 's/^.*file format //p')"
  [[ "$format" == pei-i386 ]] || fail "the DLL must be a 32-bit (PE32, i386) one, it is: $format"
  exported="$(i686-w64-mingw32-objdump -p "$library" |
              sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' | sed -n 's/^\s*\[ *[0-9]*\] //p')"
  [[ "$exported" == PluginRequest ]] ||
    fail "the DLL must export exactly PluginRequest, it exports: $(tr '\n' ' ' <<<"$exported")"
fi

# ---- Run in the test host ----------------------------------------------------------------------
# The all-actions run sends every action of the catalog (vlm-proof-actions), the others the few
# actions of actions.txt
actions="$here/actions.txt"
[[ "$variant" != all-actions* ]] || actions="$work/proof-actions/actions.txt"
if [[ "$platform" == linux ]]; then
  run=(timeout 60 "$host" "$library" "$actions")
else
  to_windows() { printf 'Z:%s' "${1//\//\\}"; }
  run=(timeout 120 wine "$host" "$(to_windows "$library")" "$(to_windows "$actions")")
fi
status=0
(cd "$work" && "${run[@]}") >"$work/host-output.txt" 2>&1 || status=$?
tr -d '\r' <"$work/host-output.txt" >"$work/host-output.lf.txt"
((status == 0)) || { cat "$work/host-output.lf.txt" >&2; fail "the test host ended with $status"; }

missing=0
while read -r line; do
  [[ -n "$line" && "$line" != '#'* ]] || continue
  case "$line" in
    cpp:* | delphi:*)
      [[ "$line" == "$language:"* ]] || continue
      line="${line#*:}"
      line="${line#"${line%%[! ]*}"}"
      ;;
  esac
  if [[ "$line" == '!'* ]]; then
    if grep -qF -- "${line#!}" "$work/host-output.lf.txt"; then
      echo "unexpected in the host's output: ${line#!}" >&2
      missing=$((missing + 1))
    fi
  elif ! awk -v want="$line" '
         { sub(/[ \t]+$/, ""); if (length($0) >= length(want) && substr($0, length($0) - length(want) + 1) == want) found = 1 }
         END { exit !found }' "$work/host-output.lf.txt"; then
    echo "missing from the host's output: $line" >&2
    missing=$((missing + 1))
  fi
done <"$here/expected/$variant.txt"
wrong_handlers=0
# In the all-actions run every handler printed exactly what the host sent it, in the order sent
if [[ "$variant" == all-actions* ]]; then
  grep '^plugin handler ' "$work/host-output.lf.txt" | sed 's/[ \t]*$//' >"$work/handlers-received.txt" || true
  if ! cmp -s "$work/proof-actions/expected-handlers.txt" "$work/handlers-received.txt"; then
    echo "the handlers did not receive what the host sent:" >&2
    awk 'FNR == NR { sent[FNR] = $0; count = FNR; next }
         { received[FNR] = $0; got = FNR }
         END {
           for (i = 1; i <= (count > got ? count : got); ++i)
             if (sent[i] != received[i] && ++wrong <= 5)
               printf "  sent:     %s\n  received: %s\n", sent[i], received[i]
           printf "%d of %d handler lines differ (%d received)\n", wrong, count, got
         }' "$work/proof-actions/expected-handlers.txt" "$work/handlers-received.txt" >&2
    echo "(the host's output: $work/host-output.txt)" >&2
    wrong_handlers=1
  fi
fi
if ((missing > 0)); then
  echo "---- the host's output:" >&2
  cat "$work/host-output.lf.txt" >&2
  fail "$missing expectations not met"
fi
((wrong_handlers == 0)) || fail "the handlers did not receive what the host sent"
echo "plugin-proof ($platform $target $variant): built, exports checked, ran in the host"
