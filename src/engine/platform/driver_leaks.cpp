// Read by the leak checker in builds that have it. Graphics drivers are unloaded with the window and leave memory
// behind; what they allocated is known by a caller that is no longer loaded. The checker asks for these names.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() { return "leak:<unknown module>\n"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
// NOLINTEND(bugprone-reserved-identifier)
