// Counts the heap allocations of a whole process, preloaded with LD_PRELOAD:
// at its exit it writes the count to the file that LINKMERE_HEAP_COUNT_FILE
// names. Every allocation, C++'s new included, comes to one of these; each is
// passed on to the C library's own.
#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {

std::atomic<unsigned long> allocations{0};

void Count() { allocations.fetch_add(1, std::memory_order_relaxed); }

// Written as the process ends, after main and the other libraries' cleanup.
struct CountWriter {
  ~CountWriter() {
    const char* name = std::getenv("LINKMERE_HEAP_COUNT_FILE");
    if (name == nullptr) return;
    if (std::FILE* file = std::fopen(name, "w")) {
      std::fprintf(file, "%lu\n", allocations.load());
      std::fclose(file);
    }
  }
} writer [[gnu::init_priority(101)]];

}  // namespace

extern "C" {

void* malloc(std::size_t size) {
  Count();
  return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
  Count();
  return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) {
  Count();
  return __libc_realloc(block, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
  Count();
  return __libc_memalign(alignment, size);
}

void* memalign(std::size_t alignment, std::size_t size) {
  Count();
  return __libc_memalign(alignment, size);
}

int posix_memalign(void** block, std::size_t alignment, std::size_t size) {
  Count();
  *block = __libc_memalign(alignment, size);
  return *block == nullptr && size != 0 ? 12 : 0;  // ENOMEM
}
}
