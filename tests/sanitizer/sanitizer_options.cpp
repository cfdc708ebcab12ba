// The sanitizers' settings for every program of the sanitizer build
// (-DMARNOLT_SANITIZE=ON): built into each program, so that they hold
// however it is started, and a setting given in ASAN_OPTIONS, UBSAN_OPTIONS
// or LSAN_OPTIONS still wins.
//
// Any report, a leak at exit included, ends the program at once with exit
// code 86, which no program or test child of ours ends with on its own: a
// test that waits for a child's exit code (the second copy of the program
// ends with 1, a child forked by a test with 0 to 3) sees the report as a
// failure, never as the outcome it expected.

extern "C" {

__attribute__((visibility("default"), used)) const char* __asan_default_options() {
  return "halt_on_error=1:abort_on_error=0:exitcode=86:detect_leaks=1"
         ":detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1";
}

__attribute__((visibility("default"), used)) const char* __ubsan_default_options() {
  return "halt_on_error=1:abort_on_error=0:exitcode=86:print_stacktrace=1";
}

// The leak check runs at every exit of a program (not at the _exit() of a
// test's child) and reports as above. No leak needs to be passed over: the
// libraries we use (Qt offscreen, fontconfig, libcurl) leave nothing behind
// that it counts, so there is no suppressions list.
__attribute__((visibility("default"), used)) const char* __lsan_default_options() {
  return "exitcode=86";
}

}  // extern "C"
