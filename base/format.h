// The one number formatter of the engine: Fortran-style fields, independent of
// the C locale (digits come from std::to_chars), with a field of asterisks when
// a value does not fit. The decimal symbol is an argument: report and run-message
// writes pass the channel's symbol, texts built first always use a point.
//
// Field notation:
//   I(n, w, m)    Iw.m  right-aligned integer, at least m digits; w = 0 gives I0
//   IR(x, w, m)   Iw.m  the integer part of a real (cut toward zero), every
//                       digit the exact value's, however large
//   F(x, w, d)    Fw.d  fixed point, d decimals, a 0 before the point when it fits;
//                       w = 0 gives F0.d (as many columns as needed)
//   E(x, w, d)    Ew.d  [-]0.dddE+ee; a three-digit exponent drops the E (0.12+100)
//   FE(x, w, d)   Fw.d where the value fits it, else Ew.(w-8) in the same w
//                       columns: a finite value of a field that ordinary input
//                       can outgrow stays readable
//   A(s, w)       Aw    the first w characters, or right-aligned in w columns
//   L(b, w)       Lw    T or F right-aligned
// Rounding is to nearest, ties away from zero, on the exact binary value.
// A value that is not finite (NaN, an infinity) prints as a value too large
// does, as asterisks: w of them, or in a width-0 field as many as its zero
// takes (d + 2 for F0.d and FE0.d, d + 6 for E0.d, m but at least 1 for IR).
// No text of a non-number reaches a report or a plot file.
#pragma once

#include <string>
#include <string_view>

namespace kavro::fmt {

void append_I(std::string& out, long long n, int w, int m = 0);
void append_IR(std::string& out, double x, int w, int m = 0);
void append_F(std::string& out, double x, int w, int d, char dec = '.');
void append_E(std::string& out, double x, int w, int d, char dec = '.');
void append_FE(std::string& out, double x, int w, int d, char dec = '.');
void append_A(std::string& out, std::string_view s, int w);
void append_L(std::string& out, bool b, int w);
void append_stars(std::string& out, int w);

std::string I(long long n, int w = 0, int m = 0);
std::string IR(double x, int w = 0, int m = 0);
std::string F(double x, int w, int d, char dec = '.');
std::string E(double x, int w, int d, char dec = '.');
std::string FE(double x, int w, int d, char dec = '.');
std::string A(std::string_view s, int w);
std::string L(bool b, int w);

}  // namespace kavro::fmt
