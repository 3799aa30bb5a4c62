#include "window/izgled/VelikeSlike.h"

// Any C library header says which library it is.
#include <cstddef>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

void VelikeSlikeVanGomile() {
#if defined(__GLIBC__)
    // glibc's starting value: the table's rows, its texts and the style's
    // small drawings stay far below it.
    constexpr int PragMapiranja = 128 * 1024;
    (void)mallopt(M_MMAP_THRESHOLD, PragMapiranja);
#endif
}
