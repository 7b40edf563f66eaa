/* The few helpers of musl's internal libm.h that its powf needs, for
   building that one function outside musl: the Windows edition's
   libimagequant calls it in place of MinGW's powf, so that a GIF's
   palette comes out as on Linux, whose glibc has the same code. */
#ifndef ZEDAZUD_MUSL_LIBM_H
#define ZEDAZUD_MUSL_LIBM_H
#include <float.h>
#include <math.h>
#include <stdint.h>
#include <features.h>
#define TOINT_INTRINSICS 0
#define predict_true(x) __builtin_expect(!!(x), 1)
#define predict_false(x) __builtin_expect(x, 0)
static inline uint32_t asuint(float f) { union { float f; uint32_t i; } u = {f}; return u.i; }
static inline float asfloat(uint32_t i) { union { uint32_t i; float f; } u = {i}; return u.f; }
static inline uint64_t asuint64(double f) { union { double f; uint64_t i; } u = {f}; return u.i; }
static inline double asdouble(uint64_t i) { union { uint64_t i; double f; } u = {i}; return u.f; }
static inline float eval_as_float(float x) { return x; }
static inline double eval_as_double(double x) { return x; }
static inline float fp_barrierf(float x) { volatile float y = x; return y; }
static inline int issignalingf_inline(float x) { uint32_t ix = asuint(x); return 2 * (ix ^ 0x00400000) > 2u * 0x7fc00000; }
hidden float __math_oflowf(uint32_t);
hidden float __math_uflowf(uint32_t);
hidden float __math_xflowf(uint32_t, float);
hidden float __math_invalidf(float);
#endif
