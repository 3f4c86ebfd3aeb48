// Runtime options and suppressions that every sanitized program starts with; the environment can add to them.

namespace {

// For a block of dynamic TLS that starts 16 bytes into a page, the runtimes read its bounds from a header that C
// libraries have long stopped writing there. Today the bytes before it are any heap memory, and the leak check at exit
// scans the range they make up and dies ("Tracer caught signal 11"). Whether the block of a module that was loaded at
// run time lands there depends on the order in which threads take memory, so a run failed only now and then, mostly
// under load. The blocks are ordinary heap memory, which the leak check reaches anyway.
constexpr const char* kOptions = "intercept_tls_get_addr=0";

// Fontconfig and GLib keep caches for the life of the process, and fill them from several threads without telling the
// sanitizers. Their own reports are suppressed by library name, so that a program run by hand is as quiet as under the
// tests. Nothing of ours is ever listed here.
constexpr const char* kLeaks = "leak:libfontconfig\nleak:libglib-2.0\n";
// SDL shares its pixel formats among threads behind locks of its own, which the sanitizer cannot see either: what it
// allocates and writes through its calls is passed over, and so are races with its own code on the stack.
constexpr const char* kRaces = "race:libfontconfig\nrace:libglib-2.0\nrace:libSDL2\ncalled_from_lib:libSDL2-2.0.so\n";

} // namespace

// The runtimes look for these names.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
__attribute__((visibility("default"))) const char* __asan_default_options() {
    return kOptions;
}
__attribute__((visibility("default"))) const char* __tsan_default_options() {
    return kOptions;
}
__attribute__((visibility("default"))) const char* __lsan_default_options() {
    return "print_suppressions=0";
}
__attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return kLeaks;
}
__attribute__((visibility("default"))) const char* __tsan_default_suppressions() {
    return kRaces;
}
}
// NOLINTEND(bugprone-reserved-identifier)
