# The command-line programs run once per file in scripts, so their start-up
# counts: loading libstdc++ as a shared library (relocations, symbol lookups,
# its own initialisation) cost more than a whole cat of a small file. They link
# it statically; only the C library (and zlib) stay shared. The sanitizer and
# fuzzer builds keep the shared runtime their instrumentation expects.
function(kemx_link_cxx_runtime_statically target)
  if(NOT (KEMX_SANITIZE OR KEMX_FUZZ))
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
endfunction()
