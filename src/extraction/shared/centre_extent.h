#pragma once

#include "position_file/field/byte_word.h"
#include "position_file/field/coordinate_field.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

// The box that the accepted circles' centres span: the smallest and largest
// cx and cy, in the drawing's own units, cy as the drawing gives it (not
// negated). Empty until a centre is taken in.
struct CentreBox {
    bool empty = true;
    double least_x = 0.0;
    double most_x = 0.0;
    double least_y = 0.0;
    double most_y = 0.0;
};

// The key of a field of FIELD_WIDTH or WIDE_FIELD_WIDTH characters of a
// value that is not negative: its bytes read as one number, the first byte
// highest. Such fields hold blanks, digits and the point in the same
// places, the point where the other one has it, and a blank (0x20) sorts
// before every digit; a field of eight characters has a digit in the key's
// top byte, one of seven a 0 there. So keys sort as the values do:
// "  5.000" < " 12.300" < "999.999" < "2319.100".
inline std::uint64_t field_key(const CoordinateField& field) {
#if defined(__GNUC__) && !defined(DRAVIK_PORTABLE)
    if constexpr (std::endian::native == std::endian::little) {
        // The eight bytes that end with the field's last one, turned round:
        // for a field of eight characters the field itself; for one of
        // seven, the byte before the text first, which is the top byte of
        // the field's length (the text follows the length, which is far
        // below 2^56): the key's top byte is 0. One load and one swap, with
        // no shift that depends on the width.
        static_assert(offsetof(CoordinateField, text) == sizeof(CoordinateField::length) &&
                      sizeof(CoordinateField::length) == WORD_BYTES);
        static_assert(FIELD_WIDTH + 1 == WIDE_FIELD_WIDTH && WIDE_FIELD_WIDTH == WORD_BYTES);
        std::uint64_t word = 0;
        std::memcpy(&word,
                    reinterpret_cast<const unsigned char*>(&field) +
                        offsetof(CoordinateField, text) + field.length - WORD_BYTES,
                    WORD_BYTES);
        return __builtin_bswap64(word);
    }
#endif
    std::uint64_t key = 0;
    for (std::size_t index = 0; index < field.length; ++index) {
        key = (key << 8) | static_cast<unsigned char>(field.text[index]);
    }
    return key;
}

// The value whose field has this key.
double key_value(std::uint64_t key);

// Follows the box while the circles come, at a few instructions a circle:
// the line reader's fields of up to eight characters, nearly every value,
// are compared as numbers made of their bytes, with no conversion; longer
// fields and the XML reader's values are compared as doubles. Boxes
// followed apart (one for each batch of the drawing) are merged.
class CentreExtent {
  public:
    // Takes in a centre given by its fields, as "%7.3f" writes values that
    // are not negative (the line reader's).
    void include(const CoordinateField& cx, const CoordinateField& cy) {
        x_.include(cx);
        y_.include(cy);
    }

    // Takes in a centre given by its values, of any sign (the XML reader's).
    void include_values(double cx, double cy) {
        x_.include(cx);
        y_.include(cy);
    }

    // Takes in every centre that `other` has taken in.
    void merge(const CentreExtent& other) {
        x_.merge(other.x_);
        y_.merge(other.y_);
    }

    [[nodiscard]] CentreBox box() const;

  private:
    // The smallest and largest value on one axis.
    struct Span {
        // Fields of up to eight characters as their keys (field_key): the
        // least key, and how far above it the most lies. A key within lies
        // at most key_range above least_key, unsigned: a key below the
        // least wraps round to more than any range. With no key yet the
        // least is the largest number, which no field's key reaches (its
        // bytes are text), and every key lies beyond it.
        std::uint64_t least_key = std::numeric_limits<std::uint64_t>::max();
        std::uint64_t key_range = 0;
        // Every other value.
        double least = std::numeric_limits<double>::infinity();
        double most = -std::numeric_limits<double>::infinity();

        [[nodiscard]] bool has_keys() const {
            return least_key != std::numeric_limits<std::uint64_t>::max();
        }
        [[nodiscard]] std::uint64_t most_key() const {
            return least_key + key_range;
        }
        // A key outside the keys so far is rare once a few circles have
        // come: one subtraction and one compare tell it.
        void include_key(std::uint64_t key) {
            if (key - least_key > key_range) [[unlikely]] {
                widen(key);
            }
        }
        void widen(std::uint64_t key);  // takes in a key outside the span's
        void include(const CoordinateField& field) {
            if (field.length <= WORD_BYTES) [[likely]] {
                include_key(field_key(field));
            } else {
                include_long(field);
            }
        }
        void include_long(const CoordinateField& field);  // a field of more than a word
        void include(double value) {
            least = value < least ? value : least;
            most = value > most ? value : most;
        }
        void merge(const Span& other);
    };

    Span x_;
    Span y_;
};
