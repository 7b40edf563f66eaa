/* musl's data headers take "hidden" from <features.h>; where the C
   library has a <features.h> of its own, it comes too. */
#if defined(__has_include_next)
#if __has_include_next(<features.h>)
#include_next <features.h>
#endif
#endif
#ifndef hidden
#define hidden
#endif
