// A module whose thread-local data lives in blocks of dynamic TLS, one a thread, from the heap.

namespace {

thread_local char block[40];

} // namespace

extern "C" __attribute__((visibility("default"))) char* touchBlock() {
    return block;
}
