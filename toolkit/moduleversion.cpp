// What makes a library a module of the program's: the version of the build
// it belongs to, which the program checks before it calls the module.
#include "toolkit/module.h"

ZEDAZUD_MODULE_ENTRY const char *zedazudModuleVersion()
{
    return ZEDAZUD_MODULE_VERSION;
}
