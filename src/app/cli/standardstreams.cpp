#include "standardstreams.h"

// The streams of a POSIX system carry bytes as they are.
void useBinaryStandardStreams() {}
