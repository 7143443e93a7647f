#pragma once

#include <cstdint>

namespace dravik::stippler {

// Colour to lightness by the luminance of sRGB: each channel, gamma-encoded
// in [0, 1], is linearised by the sRGB curve; Y = 0.2126 R + 0.7152 G +
// 0.0722 B in linear light; Y is encoded back by the same curve. The result
// is the grey that shows as bright as the colour, in the gamma-encoded
// terms in which pictures are seen: darkness is 1 minus it.

// The sRGB curve, encoded value to linear light, and back.
double linear_of_encoded(double encoded);
double encoded_of_linear(double linear);

// A pixel's lightness, its channels as 16-bit samples (an 8-bit sample s
// is s * 257), alpha composited over white in the encoded values, as
// viewers show a transparent picture on a white page.
float lightness_of_rgba(std::uint16_t red, std::uint16_t green, std::uint16_t blue,
                        std::uint16_t alpha);

// The same for a grey pixel: its own value, over white.
float lightness_of_grey(std::uint16_t grey, std::uint16_t alpha);

}  // namespace dravik::stippler
