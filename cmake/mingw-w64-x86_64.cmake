# Cross build for Windows x64 with Debian's MinGW-w64 (posix threads).
#
# VLM_MINGW_SIDE_DIR names a folder holding only what MinGW may see besides its own root: the
# header-only libraries' headers and CMake configs, and GoogleTest built for MinGW. The host's
# /usr/include must never reach the cross compiler.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(VLM_MINGW_SIDE_DIR "" CACHE PATH "Folder with the headers and libraries MinGW may use")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VLM_MINGW_SIDE_DIR)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${VLM_MINGW_SIDE_DIR})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Linked statically: a Windows machine has no MinGW runtime DLLs, and without them a program
# exits at once without a word.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
