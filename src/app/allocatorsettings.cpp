// How the allocator of the program, its tests and its benchmarks (jemalloc) runs; it reads this
// as the process starts. A thread of its own gives freed memory back to the system in the
// background, so after a large document's close the program shrinks again within about a second
// and the GUI thread never waits for it. Freed pages are kept for reuse for about a second
// (dirty_decay_ms), then given back for good (muzzy_decay_ms 0: no lazily freed stage, which
// the system would still count as the program's until it needs the memory).
extern "C" {
const char *malloc_conf = "background_thread:true,dirty_decay_ms:1000,muzzy_decay_ms:0";
}
