#pragma once
// Complex arithmetic of the circuit models.  Every member computes its
// formula in the order written beside it, in double precision.
//
// Faults: every step is checked as the old runtime checked floating point.
// A division by zero throws lab::DivisionByZeroError, 0/0 and any operation
// on a NaN throw lab::InvalidOperationError, a result beyond the double
// range throws lab::OverflowError (all are lab::ArithmeticError); so do a
// square root of a negative number and Log10 of a number that is not
// positive.  Underflow is no fault.  No member tests a divisor beforehand:
// a caller that cannot guarantee a non-zero divisor tests it itself.
//
// ComplexSqrt on the negative real axis (b == 0, a < 0) returns the
// principal root j*sqrt(|a|) instead of 0; where the squares of tiny parts
// underflow (|a| below about 1e-154) and m falls under |a|, m - |a| counts
// as 0 instead of a square root of a negative number.
#include "platform/core/VbRuntime.h"

#include <concepts>

namespace lab {

struct Complex {
    double Re = 0;
    double Im = 0;
};

// Single-precision record of the constellation program.
struct ComplexSingle {
    float Re = 0;
    float Im = 0;
};

double MaxOf(double a, double b);   // a when a > b, else b
double MinOf(double a, double b);   // a when a < b, else b
double Square(double x);            // x * x
double Log10(double x);             // ln x / ln 10
double Pi();                        // lab::kPi, 3.14159265358979

double ComplexAbs(const Complex& z);          // sqrt(Square(lo / hi) + 1) * hi
// The same on the widened single parts.  A template so that a braced
// argument, ComplexAbs({3, 4}), means the double record.
template <typename T>
    requires std::same_as<T, ComplexSingle>
double ComplexAbs(const T& z)
{
    return ComplexAbs(Complex{static_cast<double>(z.Re), static_cast<double>(z.Im)});
}
double ComplexAbsDirect(const Complex& z);    // sqrt(a*a + b*b)

Complex ComplexAdd(const Complex& z1, const Complex& z2);
Complex ComplexSub(const Complex& z1, const Complex& z2);
Complex ComplexMul(const Complex& z1, const Complex& z2);
Complex ComplexSquare(const Complex& z);
Complex ComplexAddReal(const Complex& z, double x);    // (x + a) + jb
Complex ComplexSubReal(const Complex& z, double x);    // (a - x) + jb
Complex RealSubComplex(double x, const Complex& z);    // (x - a) - jb
Complex ComplexScale(const Complex& z, double x);      // x*a + j x*b
Complex ComplexDiv(const Complex& z1, const Complex& z2);       // Smith
Complex RealDivComplex(double x, const Complex& z);             // Smith
Complex ComplexDivDirect(const Complex& z1, const Complex& z2); // squares the divisor
Complex ComplexSqrt(const Complex& z);
ComplexSingle ComplexDivReal(const ComplexSingle& z, double x);

}  // namespace lab
