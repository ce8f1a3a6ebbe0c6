#pragma once

// The host's three calls under the names by which each platform's bridge reaches them. Texts are zero-terminated and
// a null one is empty. An answer is a copy made with malloc, which its caller frees; null means no answer.
extern "C" {

void android_callaction_void(int action, const char* param);
void android_callaction_void_callback(int action, int callbackTag, const char* param);
char* android_callaction_retstring(int action, const char* param);

void ios_callaction_void(int action, const char* param);
void ios_callaction_void_callback(int action, int callbackTag, const char* param);
char* ios_callaction_retstr(int action, const char* param);

void h5_callaction_void(int action, const char* param);
void h5_callaction_void_callback(int action, int callbackTag, const char* param);
char* h5_callaction_retstr(int action, const char* param);
}
