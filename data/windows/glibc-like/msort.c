/* qsort as glibc 2.36 sorts: a merge sort that halves at n / 2 and, of
   two elements the comparison does not put in order, takes the left one
   first. libimagequant sorts its palette by popularity with a comparison
   that never says "equal", so the order of equal entries, and with it the
   palette, follows the sorting algorithm: msvcrt's quicksort would give
   another than glibc's on Linux. */
#include <stdlib.h>
#include <string.h>

typedef int (*compare_fn)(const void *, const void *);

static void merge_sort(char *base, size_t n, size_t size, compare_fn compare, char *scratch)
{
    if (n <= 1)
        return;
    const size_t n1 = n / 2, n2 = n - n1;
    char *b1 = base, *b2 = base + n1 * size;
    merge_sort(b1, n1, size, compare, scratch);
    merge_sort(b2, n2, size, compare, scratch);
    size_t left = n1, right = n2;
    char *out = scratch;
    while (left > 0 && right > 0) {
        if (compare(b1, b2) <= 0) {
            memcpy(out, b1, size);
            b1 += size;
            --left;
        } else {
            memcpy(out, b2, size);
            b2 += size;
            --right;
        }
        out += size;
    }
    if (left > 0)
        memcpy(out, b1, left * size);
    memcpy(base, scratch, (n - right) * size);
}

#undef qsort

void zedazud_qsort(void *base, size_t n, size_t size, compare_fn compare)
{
    if (n <= 1)
        return;
    char *scratch = malloc(n * size);
    if (!scratch) {
        qsort(base, n, size, compare); /* sorted all the same, if in another order */
        return;
    }
    merge_sort(base, n, size, compare, scratch);
    free(scratch);
}
