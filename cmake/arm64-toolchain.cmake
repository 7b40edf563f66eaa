# The program and its tests for arm64 (64-bit ARM: the Raspberry Pis and ARM
# laptops of schools), built on this machine with its own clang against an
# arm64 Debian root (scripts/arm64-root), and run under qemu-user.
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/arm64-toolchain.cmake -DZEDAZUD_ARM64_ROOT=ROOT …
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
if(NOT ZEDAZUD_ARM64_ROOT)
  set(ZEDAZUD_ARM64_ROOT "$ENV{ZEDAZUD_ARM64_ROOT}")
endif()
if(NOT ZEDAZUD_ARM64_ROOT)
  message(FATAL_ERROR "ZEDAZUD_ARM64_ROOT names no arm64 root (scripts/arm64-root makes one)")
endif()
# try_compile projects see the toolchain file again, without the cache.
set(ENV{ZEDAZUD_ARM64_ROOT} "${ZEDAZUD_ARM64_ROOT}")
set(CMAKE_SYSROOT "${ZEDAZUD_ARM64_ROOT}")
set(CMAKE_C_COMPILER clang)
set(CMAKE_C_COMPILER_TARGET aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)
foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_INIT -fuse-ld=lld)
endforeach()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Qt's code generators (moc, uic, rcc) are this machine's.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${ZEDAZUD_ARM64_ROOT}")
set(ENV{PKG_CONFIG_LIBDIR}
    "${ZEDAZUD_ARM64_ROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${ZEDAZUD_ARM64_ROOT}/usr/share/pkgconfig")
# Test programs, and the listing of their tests, run under emulation.
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../scripts/arm64-run;${ZEDAZUD_ARM64_ROOT}")
