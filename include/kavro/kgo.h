// The engine's one public entry.
//
//   int KGO(int interface_version, int decimal_mode);
//
// Runs the job in the current directory (NAMES.DAT names its files) and returns
// the run status: 0 for a clean run, a negative warning code, or a positive
// error status (100 + N after input error N, 200 + N after runtime error N).
// interface_version must be 9008; decimal_mode 2 writes the report and the
// run-message file with a decimal comma.
//
// One job at a time: the engine keeps one job model per process and works in
// the process's current directory. A call made while another runs (from
// another thread) waits until that one has returned. The current directory
// is the process's, not the thread's, and the engine's lock covers the call,
// not the directory: threads that run jobs in different directories must
// hold a lock of their own over changing the directory and calling KGO.
#ifndef KAVRO_KGO_H
#define KAVRO_KGO_H

#include <stdint.h>

// 32-bit Windows callers use the standard calling convention (callee pops the
// arguments); everywhere else the platform's default convention applies.
#if defined(_WIN32) && !defined(_WIN64)
#define KAVRO_CALL __stdcall
#else
#define KAVRO_CALL
#endif

#if defined(_WIN32)
#define KAVRO_EXPORT __declspec(dllexport)
#else
#define KAVRO_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

KAVRO_EXPORT int32_t KAVRO_CALL KGO(int32_t interface_version, int32_t decimal_mode);

#ifdef __cplusplus
}
#endif

#endif
