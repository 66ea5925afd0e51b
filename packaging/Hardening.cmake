# The hardening Debian builds its packages with, for the optimised builds that are shipped and
# measured: stack protector, fortified libc calls (these need optimisation), a read-only relocation
# table bound at start (relro, bindnow). The compiler makes position-independent executables already.
# The sanitizer and fuzzing builds keep their own instrumentation instead.
if(NOT KALVENTO_SANITIZE AND NOT KALVENTO_FUZZ)
  set(optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
  add_compile_options($<${optimised}:-fstack-protector-strong>)
  add_compile_definitions($<${optimised}:_FORTIFY_SOURCE=2>)
  add_link_options($<${optimised}:LINKER:-z,relro,-z,now>)
endif()
