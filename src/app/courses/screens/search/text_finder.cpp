/*
 * Finds the first occurrence of a text by testing eight starting places at once where SSE2 is
 * available, then finishing with a standard search from the first untested place.
 */
#include "courses/screens/search/text_finder.h"

#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tavrimo {

qsizetype TextFinder::indexIn(QStringView text) const
{
    const std::u16string_view hay(text.utf16(), size_t(text.size()));
    const std::u16string_view needle(QStringView(m_needle).utf16(), size_t(m_needle.size()));
    if (needle.empty())
        return 0;
    // Also keeps the unsigned subtraction for lastStart from wrapping round.
    if (needle.size() > hay.size())
        return -1;
    size_t from = 0;
#if defined(__SSE2__)
    // Eight starting places a round while the last unit of the eighth is still inside the text.
    const size_t lastStart = hay.size() - needle.size();
    const __m128i first = _mm_set1_epi16(short(needle.front()));
    const __m128i last = _mm_set1_epi16(short(needle.back()));
    // Bytes between the first and last units, which the masks already compare: a needle of five
    // units leaves 6, one of one or two units leaves 0, and memcmp of 0 bytes counts as equal.
    const size_t middle = needle.size() > 2 ? (needle.size() - 2) * sizeof(char16_t) : 0;
    // With 20 units of text and a needle of 3, lastStart is 17: rounds run from 0 and 8, and
    // places 16 and 17 are left to find().
    for (; from + 8 <= lastStart + 1; from += 8) {
        const char16_t *at = hay.data() + from;
        const __m128i starts = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
        const __m128i ends = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at + needle.size() - 1));
        // Two mask bits a place.
        unsigned candidates =
            unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi16(starts, first), _mm_cmpeq_epi16(ends, last))));
        while (candidates != 0) {
            // The lowest bit is the earliest place, so the first full match is the first
            // occurrence; bit 6 means place 3.
            const unsigned bit = unsigned(__builtin_ctz(candidates));
            const char16_t *candidate = at + bit / 2;
            if (std::memcmp(candidate + 1, needle.data() + 1, middle) == 0)
                return qsizetype(candidate - hay.data());
            candidates &= ~(3u << bit);
        }
    }
#endif
    const size_t found = hay.find(needle, from);
    return found == std::u16string_view::npos ? -1 : qsizetype(found);
}

} // namespace tavrimo
