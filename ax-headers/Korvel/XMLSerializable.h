#ifndef KORVEL_XMLSERIALIZABLE_H
#define KORVEL_XMLSERIALIZABLE_H

#include "ZQSerializable.h"

// Base of every protocol message.
class XMLSerializable : public ZQSerializable {};

#endif
