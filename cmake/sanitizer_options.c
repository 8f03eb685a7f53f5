// Linked into every sanitized program, so that LeakSanitizer can stay on beside SDL.

// A driver that has been unloaded has no symbols left for the suppressions to match.
int dlclose(void* library) {
  (void)library;
  return 0;
}

const char* __lsan_default_suppressions(void) {
  return "leak:_dri.so\nleak:libEGL\nleak:libGLX\nleak:libLLVM\nleak:libdbus\nleak:libX11\nleak:libfontconfig\n";
}

const char* __lsan_default_options(void) { return "print_suppressions=0"; }

const char* __ubsan_default_options(void) { return "print_stacktrace=1"; }
