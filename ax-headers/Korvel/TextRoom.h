#ifndef KORVEL_TEXTROOM_H
#define KORVEL_TEXTROOM_H

#include <cstddef>
#include <ostream>
#include <streambuf>
#include <string>

// A text written through a stream of its own, in room that it keeps: emptied
// for the next text it keeps what it has grown to, so that writing texts no
// longer than the longest so far allocates nothing. The XML writer writes an
// element into it where it stands and, when a leaf inside is refused, cuts it
// back to where the element began. A copy, and a room assigned from another,
// start empty with a good stream of their own: a room holds a text, not the
// state of whoever writes it.
class TextRoom : public std::streambuf {
public:
    TextRoom();
    TextRoom(const TextRoom& other);
    TextRoom& operator=(const TextRoom& other);
    ~TextRoom() override = default;

    // The stream, emptied for the next text and in a good state, as a fresh one would be.
    std::ostream& restart();
    std::ostream& stream() { return mStream; }
    const std::string& text() const { return mText; }
    // Drops everything written after the first length characters.
    void cutBack(std::size_t length);

protected:
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int_type overflow(int_type c) override;

private:
    std::string mText;
    std::ostream mStream;
};

#endif
