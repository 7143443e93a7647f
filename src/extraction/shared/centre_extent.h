#pragma once

#include "position_file/field/byte_word.h"
#include "position_file/field/coordinate_field.h"

#include <cstddef>
#include <cstdint>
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
    // The word moved up until the field's last byte is its top byte, which
    // pushes out what lies beyond the field, then its bytes turned round. A
    // field of seven characters moves one byte, one of eight none.
    static_assert(FIELD_WIDTH == 7 && WIDE_FIELD_WIDTH == 8);
    return __builtin_bswap64(load_word(field.text) << (8 * (field.length & 1)));
#else
    std::uint64_t key = 0;
    for (std::size_t index = 0; index < field.length; ++index) {
        key = (key << 8) | static_cast<unsigned char>(field.text[index]);
    }
    return key;
#endif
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
        // Fields of up to eight characters as their keys (field_key).
        std::uint64_t least_key = std::numeric_limits<std::uint64_t>::max();
        std::uint64_t most_key = 0;
        // Every other value.
        double least = std::numeric_limits<double>::infinity();
        double most = -std::numeric_limits<double>::infinity();

        [[nodiscard]] bool has_keys() const {
            return least_key <= most_key;
        }
        // A new least or most is rare once a few circles have come.
        void include_key(std::uint64_t key) {
            if (key < least_key) [[unlikely]] {
                least_key = key;
            }
            if (key > most_key) [[unlikely]] {
                most_key = key;
            }
        }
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
