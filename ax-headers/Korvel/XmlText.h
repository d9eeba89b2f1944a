#ifndef KORVEL_XMLTEXT_H
#define KORVEL_XMLTEXT_H

#include <string_view>

// Whether the text is strict UTF-8: every sequence led by a lead byte, complete, and the shortest
// encoding of a code point up to U+10FFFF that is no surrogate.
bool isUtf8(std::string_view text);

// Whether the text holds nothing but XML's blanks: space, tab, line feed and carriage return (an
// empty text included).
bool isBlank(std::string_view text);

// What keeps XML 1.0 from carrying the text as the content of an element, as a phrase that follows
// the text's name ("is not UTF-8"); null when nothing does. XML carries every character but a NUL,
// the control characters below U+0020 other than tab, line feed and carriage return, and U+FFFE
// and U+FFFF; and the text must be UTF-8, as a received document must be.
const char* whyXmlCannotCarry(std::string_view text);

#endif
