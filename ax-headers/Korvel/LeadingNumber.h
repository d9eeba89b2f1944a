#ifndef KORVEL_LEADINGNUMBER_H
#define KORVEL_LEADINGNUMBER_H

// The number that the NUL-terminated text begins with, read exactly as a stream extraction of an
// int, a float or a double reads it in the "C" locale; 0 when that extraction fails (empty,
// non-numeric or out-of-range text). Never NaN or infinity. Builds no stream, reads the text only
// up to the character that ends the number (so its length is never needed), and allocates nothing
// unless the number itself runs to 64 characters or more. Defined for int, float and double.
template <typename Number>
Number leadingNumber(const char* text);

#endif
