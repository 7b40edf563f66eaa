/* What the Windows edition's libimagequant takes from the C library, as
   glibc on Linux does it, so that a GIF comes out the same to the byte:
   musl's powf (Arm's code, as glibc's), and a merge sort as glibc's qsort.
   Included first, so the names are taken over after MinGW's headers,
   whose <math.h> defines powf inline as (float) pow. */
#include <math.h>
#include <stdlib.h>
float zedazud_powf(float x, float y);
void zedazud_qsort(void *base, size_t n, size_t size, int (*compare)(const void *, const void *));
#define powf zedazud_powf
#define qsort zedazud_qsort
