// The Epson ESC/P codes that reports put in their lines. They are strings, so they join with "+".
#pragma once

#include <string>

namespace tizaro {

inline constexpr char kEsc = 27;

inline const std::string CR = "\r";
inline const std::string LF = "\n";
inline const std::string FF = "\f";
inline const std::string VT = "\v";
inline const std::string LF2 = {kEsc, 'J', 18};  // half a line

inline const std::string PicaOn = {kEsc, 'P'};   // 10 characters per inch: 80 columns, 136 condensed
inline const std::string EliteOn = {kEsc, 'M'};  // 12 characters per inch: 96 columns, 160 condensed
inline const std::string CondOn = "\x0F";
inline const std::string CondOff = "\x12";
inline const std::string ExpLine = "\x0E";  // double width for the rest of the line
inline const std::string ExpOff = "\x14";

inline const std::string EOn = {kEsc, 'E'};  // bold
inline const std::string EOff = {kEsc, 'F'};
inline const std::string SbOn = {kEsc, '-', 1};  // underline
inline const std::string SbOff = {kEsc, '-', 0};
inline const std::string LQOn = {kEsc, 'x', 1};  // letter quality
inline const std::string LQOff = {kEsc, 'x', 0};
inline const std::string DbHgOn = {kEsc, 'w', 1};  // double height
inline const std::string DbHgOff = {kEsc, 'w', 0};
inline const std::string DbWdOn = {kEsc, 'W', 1};  // double width
inline const std::string DbWdOff = {kEsc, 'W', 0};

// Line spacing in 1/6 inch, in n/216 and in n/72 inch; and a single paper advance of n/216 inch.
inline const std::string Interlineado6 = {kEsc, '2'};
std::string Interlineado216(int n);
std::string Interlineado72(int n);
std::string Avance(int n);

// The page length.
inline std::string SetForm(int pulgadas) { return {kEsc, 'C', 0, static_cast<char>(pulgadas)}; }
inline const std::string TOF12 = SetForm(12);

// The left margin.
inline std::string LMarg(int columna) { return {kEsc, 'l', static_cast<char>(columna)}; }

}  // namespace tizaro
