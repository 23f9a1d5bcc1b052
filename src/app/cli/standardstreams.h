// Standard output and error carry exactly the bytes mirte-cli writes: UTF-8 text with LF line ends,
// CSV with its own CR LF. Where the C library would translate line ends (Windows), it is told not to.
#pragma once

void useBinaryStandardStreams();
