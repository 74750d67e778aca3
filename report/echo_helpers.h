// Small pieces shared by the report blocks: counts printed as
// integers, row counts held to their tables, numbers formatted into texts, and
// the property line "label = value unit", rows laid out by column codes.
#pragma once

#include <string>
#include <string_view>

#include "base/report_primitives.h"

namespace kavro {

class Channel;

// Row counts that index the tables: a stored count outside the table prints
// as read but walks only the rows that exist.
inline int Rows(int n, int max) { return n < 0 ? 0 : (n > max ? max : n); }

// Rows of a table written by one statement: no rows still end one line.
template <class Row>
void Write_Rows(int n, Row row) {
    if (n <= 0) {
        Write_New_Line();
        return;
    }
    for (int k = 1; k <= n; ++k) row(k);
}

// One row of a table laid out by a list of column codes: positions
// 1..positions of `list`; a code outside 1..max_code writes nothing, not even
// the gap; every column but the first gets `gap` blanks before its cell,
// which item(code) writes; the row is then ended.
template <class List, class Item>
void Write_Coded_Row(const List& list, int positions, int max_code, int gap, Item item) {
    for (int k = 1; k <= positions; ++k) {
        const int code = list[k];
        if (code < 1 || code > max_code) continue;
        if (k != 1) Write_Blanks(gap);
        item(code);
    }
    Write_New_Line();
}

// x as Fw.d, left-adjusted and without trailing blanks. Formatted into a text
// first, so it carries a decimal point in every report unless the caller
// passes the report's decimal symbol.
std::string Fixed_Text_Left(double x, int w, int d, char dec = '.');

// A property line of the report: the label, from column 56 "= ", the value
// in 12 columns, then the unit suffix (" pcf"); an empty suffix ends the line
// after the value.
void Write_Property_Line(std::string_view label, double value, std::string_view suffix);

// " " and the unit text without its trailing blanks.
std::string Unit_Suffix(std::string_view unit);

// Under an input check that holds a depth against the pile tip: on a battered
// pile the tip meets the (vertical) soil depths at its vertical depth, not at
// the length the sections add up to, so the line `lead` + "The tip's vertical
// depth is D: the pile is L along its axis, battered B degrees." tells where
// the number came from. Nothing for a pile without batter, whose tip stands
// at its length.
void Write_Battered_Tip_Line(Channel& ch, std::string_view lead);

}  // namespace kavro
