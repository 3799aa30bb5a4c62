#pragma once

// Keeps the window's large images out of the C library's heap, so that a
// long session's memory stays flat.
//
// The window's image is as large as the window (2 to 3 MiB) and is made
// anew at every zoom step. glibc gives a block that large a mapping of its
// own, but the first time it frees one it raises its threshold for mappings
// to that size (and for giving the heap's free top back to twice that), so
// that every later image is cut from the heap. Small blocks taken between two
// zoom steps then settle in the hole an image leaves, the next image no
// longer fits there and the heap grows for it: over a long session the heap
// holds several MiB that are free but never returned. With the threshold
// fixed at glibc's own starting value, every large image keeps a mapping of
// its own, which goes back to the system when the image is freed.
//
// Process-wide and harmless to repeat; does nothing where the C library is
// not glibc, or under a sanitizer, whose allocator has its own.
void VelikeSlikeVanGomile();
