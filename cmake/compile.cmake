# Compiler flags, ccache and the precompiled header.

if(DEFINED ENV{XDG_CACHE_HOME})
  set(OLVANE_CACHE "$ENV{XDG_CACHE_HOME}/olvane")
else()
  set(OLVANE_CACHE "$ENV{HOME}/.cache/olvane")
endif()

# Sums wrap and single-precision products round as the server's do.
set(OLVANE_FLAGS -std=c++20 -fwrapv -ffp-contract=off -fPIE -pthread)
add_compile_options(-Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers -Werror=return-type
                    -Werror=dangling -Wno-macro-redefined -Wno-deprecated-declarations)
add_link_options(-fuse-ld=mold -pthread)

if(OLVANE_CHECK)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=all)
  list(APPEND OLVANE_FLAGS ${sanitizers} -gline-tables-only -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS
       -DOLVANE_DEBUG)
  add_link_options(${sanitizers})
  set(HOT -O1)
  set(COLD -O0)
else()
  list(APPEND OLVANE_FLAGS -DNDEBUG)
  set(HOT -O2)
  set(COLD -O1)
endif()

set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ccache)

# Compiles TARGET with the project's flags and ARGN, over a header precompiled with the same flags. That header lies
# outside the checkout, named by its content, so that ccache hits between checkouts.
function(olvane_compile target)
  set(flags ${OLVANE_FLAGS} ${ARGN})
  set(header ${PROJECT_SOURCE_DIR}/cmake/pch.h)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
  file(READ ${header} text)
  set(versions "")
  foreach(library ${CMAKE_CXX_COMPILER} /var/lib/dpkg/info/libc6-dev:${OLVANE_ARCH}.list
          /var/lib/dpkg/info/libstdc++-12-dev:${OLVANE_ARCH}.list /var/lib/dpkg/info/linux-libc-dev:${OLVANE_ARCH}.list)
    file(TIMESTAMP ${library} installed)
    string(APPEND versions ${installed})
  endforeach()
  string(MD5 key "${flags} ${versions} ${text}")
  set(folder ${OLVANE_CACHE}/pch/${key})

  file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
  if(NOT EXISTS ${folder}/pch.h.pch)
    file(WRITE ${folder}/pch.h "${text}")
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} -x c++-header -fpch-instantiate-templates
                            -Xclang -fno-pch-timestamp ${folder}/pch.h -o ${folder}/pch.h.pch
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${folder}/pch.h)
  target_compile_options(${target} PRIVATE ${flags} "SHELL:-include-pch ${folder}/pch.h.pch")
endfunction()

execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE OLVANE_ARCH OUTPUT_STRIP_TRAILING_WHITESPACE)
