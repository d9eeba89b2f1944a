/*
 * A stream buffer that gathers whatever its own output stream writes into a string, which restart
 * empties and cutBack shortens; a copy starts empty, with a stream of its own.
 */
#include "TextRoom.h"

TextRoom::TextRoom() : mStream(this) {}

TextRoom::TextRoom(const TextRoom& other) : std::streambuf(other), mStream(this) {}

TextRoom& TextRoom::operator=(const TextRoom& other)
{
    // Like a copy: empty, the stream good; neither room's text carries over.
    std::streambuf::operator=(other);
    restart();
    return *this;
}

std::ostream& TextRoom::restart()
{
    mText.clear();
    mStream.clear();
    return mStream;
}

void TextRoom::cutBack(std::size_t length)
{
    if (length < mText.size())
        mText.resize(length);
}

std::streamsize TextRoom::xsputn(const char* text, std::streamsize count)
{
    mText.append(text, static_cast<std::size_t>(count));
    return count;
}

TextRoom::int_type TextRoom::overflow(int_type c)
{
    if (!traits_type::eq_int_type(c, traits_type::eof()))
        mText.push_back(traits_type::to_char_type(c));
    // not_eof turns an eof argument into a value other than eof, so the stream reads it as success
    // and stays good.
    return traits_type::not_eof(c);
}
