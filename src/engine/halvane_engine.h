/*
 * Halvane engines: flat C interface.
 *
 * Two engines, the cipher engine (HalvaneEngine_Cipher_*) and the hash engine
 * (HalvaneEngine_Hash_*), share one calling convention:
 *
 *  - An instance is an opaque handle made by Create and freed by Destroy.
 *  - Properties are reached by index with Set and Get, methods by id with Do.
 *    An index or id n is the byte form (strings are an address plus a byte
 *    length); 10000 + n is the UTF-16 form (strings are NUL-terminated
 *    const char16_t*, converted with the instance's code page).
 *  - Integers and Booleans travel as the pointer-sized value itself.
 *  - A method's result is handed back in the argument slot after its last
 *    argument, with its length in the same slot of arg_lengths.
 *  - Set and Do return a result code (0 on success) and record it, with its
 *    description, as the instance's last error.
 *  - Events go to the sink as (user_data, id, 2, params, lengths). If the sink
 *    answers -10000 to the byte form (id 1 or 2) the event is delivered again
 *    in the UTF-16 form (id 10001 or 10002).
 *
 * No C++ exception crosses this boundary; a null or stale handle gives 200
 * (Set, Do, GetLastErrorCode, CheckIndex), 0 (Get) or NULL (GetLastError).
 */
#ifndef HALVANE_ENGINE_H
#define HALVANE_ENGINE_H

#include <stdint.h>

#if defined(_WIN32)
#define HALVANE_ENGINE_API __declspec(dllexport)
#else
#define HALVANE_ENGINE_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef int (*HalvaneEngineEventSink)(void* user_data, int event_id, int param_count, void** params, int* lengths);

/* Event ids (add 10000 for the UTF-16 form). */
#define HALVANE_EVENT_ERROR 1
#define HALVANE_EVENT_PROGRESS 2
#define HALVANE_UTF16 10000
#define HALVANE_WANT_UTF16 (-10000)
/* The longest file path, in bytes, that InputFile and OutputFile take; a
   longer one fails with 16. */
#define HALVANE_MAX_PATH_BYTES 1023
/* The longest byte string that a property, a method's argument or a method's
   result holds: what the int lengths of Set, Get and Do can say (for the
   UTF-16 form, in bytes after conversion and in UTF-16 code units). A longer
   one is refused with HALVANE_ERROR_TOO_LONG and HALVANE_TEXT_TOO_LONG as the
   last error, never cut short; Encrypt and Decrypt fail the same way when
   OutputMessage would grow beyond it (output to a file has no such limit). */
#define HALVANE_MAX_VALUE_BYTES 2147483647
#define HALVANE_ERROR_TOO_LONG 201
#define HALVANE_TEXT_TOO_LONG "The data is longer than 2147483647 bytes."

/* Cipher engine property indices. */
#define HALVANE_CIPHER_ALGORITHM 1
#define HALVANE_CIPHER_CIPHERMODE 2
#define HALVANE_CIPHER_INPUTFILE 3
#define HALVANE_CIPHER_INPUTMESSAGE 4
#define HALVANE_CIPHER_IV 5
#define HALVANE_CIPHER_KEY 6
#define HALVANE_CIPHER_KEYPASSWORD 7
#define HALVANE_CIPHER_OUTPUTFILE 8
#define HALVANE_CIPHER_OUTPUTMESSAGE 9
#define HALVANE_CIPHER_OVERWRITE 10
#define HALVANE_CIPHER_PADDINGMODE 11
#define HALVANE_CIPHER_USEHEX 12

/* Cipher engine method ids. */
#define HALVANE_CIPHER_CONFIG 2
#define HALVANE_CIPHER_DECRYPT 3
#define HALVANE_CIPHER_DECRYPTBLOCK 4
#define HALVANE_CIPHER_ENCRYPT 5
#define HALVANE_CIPHER_ENCRYPTBLOCK 6
#define HALVANE_CIPHER_RESET 7

/* Hash engine property indices. */
#define HALVANE_HASH_ALGORITHM 1
#define HALVANE_HASH_ENCODEHASH 2
#define HALVANE_HASH_HASHVALUE 3
#define HALVANE_HASH_INPUTFILE 4
#define HALVANE_HASH_INPUTMESSAGE 5
#define HALVANE_HASH_KEY 6

/* Hash engine method ids. */
#define HALVANE_HASH_COMPUTEHASH 2
#define HALVANE_HASH_CONFIG 3
#define HALVANE_HASH_HASHBLOCK 4
#define HALVANE_HASH_RESET 5

HALVANE_ENGINE_API void* HalvaneEngine_Cipher_Create(HalvaneEngineEventSink sink, void* user_data, void* reserved);
HALVANE_ENGINE_API int HalvaneEngine_Cipher_Destroy(void* handle);
HALVANE_ENGINE_API int HalvaneEngine_Cipher_Set(void* handle, int index, int element, const void* value, int length);
HALVANE_ENGINE_API void* HalvaneEngine_Cipher_Get(void* handle, int index, int element, int* length);
HALVANE_ENGINE_API int HalvaneEngine_Cipher_Do(void* handle, int method_id, int arg_count, void** args,
                                               int* arg_lengths);
HALVANE_ENGINE_API const char* HalvaneEngine_Cipher_GetLastError(void* handle);
HALVANE_ENGINE_API int HalvaneEngine_Cipher_GetLastErrorCode(void* handle);
HALVANE_ENGINE_API int HalvaneEngine_Cipher_CheckIndex(void* handle, int index, int element);
HALVANE_ENGINE_API int HalvaneEngine_Cipher_StaticInit(void* module_instance);
HALVANE_ENGINE_API int HalvaneEngine_Cipher_StaticDestroy(void);

HALVANE_ENGINE_API void* HalvaneEngine_Hash_Create(HalvaneEngineEventSink sink, void* user_data, void* reserved);
HALVANE_ENGINE_API int HalvaneEngine_Hash_Destroy(void* handle);
HALVANE_ENGINE_API int HalvaneEngine_Hash_Set(void* handle, int index, int element, const void* value, int length);
HALVANE_ENGINE_API void* HalvaneEngine_Hash_Get(void* handle, int index, int element, int* length);
HALVANE_ENGINE_API int HalvaneEngine_Hash_Do(void* handle, int method_id, int arg_count, void** args, int* arg_lengths);
HALVANE_ENGINE_API const char* HalvaneEngine_Hash_GetLastError(void* handle);
HALVANE_ENGINE_API int HalvaneEngine_Hash_GetLastErrorCode(void* handle);
HALVANE_ENGINE_API int HalvaneEngine_Hash_CheckIndex(void* handle, int index, int element);
HALVANE_ENGINE_API int HalvaneEngine_Hash_StaticInit(void* module_instance);
HALVANE_ENGINE_API int HalvaneEngine_Hash_StaticDestroy(void);

#ifdef __cplusplus
}
#endif

#endif /* HALVANE_ENGINE_H */
