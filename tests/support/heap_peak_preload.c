/* The live heap of a whole program at its peak, measured from outside: loaded with LD_PRELOAD
 * into a game, it takes the place of the C library's allocation functions, counts what each
 * block holds (malloc_usable_size) while it is live, and at the program's exit writes the peak in
 * bytes, as a decimal line, to the file named by HEAP_PEAK_FILE. SDL, its libraries and SDL 2
 * under the compatibility library all allocate through malloc, so this counts what a game holds
 * on either library. The fault tables read it (tests/e2e/fault_table.py).
 *
 * It calls the C library's own entry points (__libc_malloc and the like) rather than looking the
 * functions up with dlsym, which allocates itself before there is anything to call. */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <malloc.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

extern void* __libc_malloc(size_t size);
extern void* __libc_calloc(size_t count, size_t size);
extern void* __libc_realloc(void* block, size_t size);
extern void __libc_free(void* block);
extern void* __libc_memalign(size_t alignment, size_t size);

static size_t live_bytes;
static size_t peak_bytes;

static void count_in(void* block) {
    if (block == NULL)
        return;
    size_t now = __atomic_add_fetch(&live_bytes, malloc_usable_size(block), __ATOMIC_RELAXED);
    size_t peak = __atomic_load_n(&peak_bytes, __ATOMIC_RELAXED);
    while (now > peak && !__atomic_compare_exchange_n(&peak_bytes, &peak, now, 1, __ATOMIC_RELAXED,
                                                      __ATOMIC_RELAXED)) {
    }
}

static void count_out(void* block) {
    if (block != NULL)
        __atomic_sub_fetch(&live_bytes, malloc_usable_size(block), __ATOMIC_RELAXED);
}

void* malloc(size_t size) {
    void* block = __libc_malloc(size);
    count_in(block);
    return block;
}

void* calloc(size_t count, size_t size) {
    void* block = __libc_calloc(count, size);
    count_in(block);
    return block;
}

void* realloc(void* block, size_t size) {
    /* Counted out first and back in after: a failed realloc leaves the old block as it was. */
    count_out(block);
    void* moved = __libc_realloc(block, size);
    count_in(moved != NULL || size == 0 ? moved : block);
    return moved;
}

void* reallocarray(void* block, size_t count, size_t size) {
    size_t total;
    if (__builtin_mul_overflow(count, size, &total)) {
        errno = ENOMEM;
        return NULL;
    }
    return realloc(block, total);
}

void free(void* block) {
    count_out(block);
    __libc_free(block);
}

void* memalign(size_t alignment, size_t size) {
    void* block = __libc_memalign(alignment, size);
    count_in(block);
    return block;
}

void* aligned_alloc(size_t alignment, size_t size) {
    return memalign(alignment, size);
}

int posix_memalign(void** result, size_t alignment, size_t size) {
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    void* block = memalign(alignment, size);
    if (block == NULL && size != 0)
        return ENOMEM;
    *result = block;
    return 0;
}

void* valloc(size_t size) {
    return memalign((size_t)sysconf(_SC_PAGESIZE), size);
}

void* pvalloc(size_t size) {
    size_t page = (size_t)sysconf(_SC_PAGESIZE);
    return memalign(page, (size + page - 1) / page * page);
}

/* Written at exit (and so after every handler the program registered), never in a signal: a
 * program a signal killed has crashed, which its test sees from the status. */
__attribute__((destructor)) static void write_peak(void) {
    const char* path = getenv("HEAP_PEAK_FILE");
    if (path == NULL || *path == '\0')
        return;
    char line[32];
    int length =
        snprintf(line, sizeof line, "%zu\n", __atomic_load_n(&peak_bytes, __ATOMIC_RELAXED));
    int file = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0)
        return;
    if (write(file, line, (size_t)length) != length) {
        /* The test finds no number there and fails. */
    }
    close(file);
}
