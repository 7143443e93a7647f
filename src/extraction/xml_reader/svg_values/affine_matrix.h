#pragma once

// An SVG transform matrix: (x, y) goes to (a x + c y + e, b x + d y + f),
// the matrix
//   | a c e |
//   | b d f |
//   | 0 0 1 |
struct AffineMatrix {
    double a = 1.0;
    double b = 0.0;
    double c = 0.0;
    double d = 1.0;
    double e = 0.0;
    double f = 0.0;
};

struct DrawnPoint {
    double x;
    double y;
};

// The matrix that applies `inner` first and `outer` after it (outer × inner),
// as a transform list "outer inner" or a parent's matrix over a child's.
inline AffineMatrix compose(const AffineMatrix& outer, const AffineMatrix& inner) {
    return AffineMatrix{
        outer.a * inner.a + outer.c * inner.b,
        outer.b * inner.a + outer.d * inner.b,
        outer.a * inner.c + outer.c * inner.d,
        outer.b * inner.c + outer.d * inner.d,
        outer.a * inner.e + outer.c * inner.f + outer.e,
        outer.b * inner.e + outer.d * inner.f + outer.f,
    };
}

// Where the matrix puts the point (x, y).
inline DrawnPoint apply(const AffineMatrix& matrix, double x, double y) {
    return DrawnPoint{matrix.a * x + matrix.c * y + matrix.e,
                      matrix.b * x + matrix.d * y + matrix.f};
}

// The factor by which the matrix scales areas, with its sign.
inline double determinant(const AffineMatrix& matrix) {
    return matrix.a * matrix.d - matrix.b * matrix.c;
}

inline AffineMatrix translation(double x, double y) {
    return AffineMatrix{1.0, 0.0, 0.0, 1.0, x, y};
}

inline AffineMatrix scaling(double x, double y) {
    return AffineMatrix{x, 0.0, 0.0, y, 0.0, 0.0};
}
