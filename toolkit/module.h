#pragma once

#include <QString>

#include <QtGlobal>

// Code the program maps only when a lesson first needs it: the GIF writer,
// the printer and the SVG file, with the libraries they link (giflib,
// libimagequant, Qt Print Support, Qt SVG), are libraries of their own, so
// that a start maps none of them. A build without such libraries (Windows',
// on a static Qt) links the code in, and the same call reaches it.
//
// Each module exports its entries as C functions and the version of the
// build it belongs to, which must be the program's.

// The entry function of the module, or none with why (a sentence in the
// language in use) when the module is missing, cannot be loaded or belongs
// to another version.
QFunctionPointer moduleFunction(const char *module, const char *function, QString *why);

// ZEDAZUD_MODULE_ENTRY declares an entry of a module.
// ZEDAZUD_MODULE_FUNCTION(module, function, why) is the entry function as a
// pointer of its own type, none with why when it cannot be had: loaded from
// the module where the build has modules, else the one linked in.
#ifdef ZEDAZUD_MODULES
#define ZEDAZUD_MODULE_ENTRY extern "C" Q_DECL_EXPORT
#define ZEDAZUD_MODULE_FUNCTION(module, function, why)                                                         \
    reinterpret_cast<decltype(&function)>(moduleFunction(module, #function, why))
#else
#define ZEDAZUD_MODULE_ENTRY extern "C"
template <typename Function>
Function *linkedEntry(Function *entry, QString *)
{
    return entry;
}
#define ZEDAZUD_MODULE_FUNCTION(module, function, why) linkedEntry(&function, why)
#endif
