// Read by the leak checker in builds that have it. Graphics drivers are unloaded with the window and leave memory
// behind. Only code that is no longer loaded has no module, so no leak of ours is hidden.
extern "C" const char* __lsan_default_suppressions() { return "leak:<unknown module>\n"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
