#pragma once
// The rainwater calculation report: the design parameters and the whole result table as a fixed-width
// text table with a totals line. Lines are separated by "\n"; the text file writer turns them into
// CR LF and the Chinese code page. No Qt.

#include <string>

#include "rainwater/result_table.h"

namespace rainwater {

// The design parameters as the segment calculator showed them when the run started.
struct ReportHeader {
    std::string province, city;
    std::string formulaLabel, numerator, denominator;  // "q=", "3833.34(1+0.85lgP)", "(t+17)^0.85"
    std::string returnPeriod, reduction, initialTime;  // P, m, t1 as typed
    std::string material;
};

enum class DistrictLine {
    provinceAndCity,  // always "province-city" (the report written by each run)
    cityOnceIfSame,   // the province alone when the city has the same name (the report the user saves)
};

// The whole report; every line, the last one included, ends with "\n".
std::string rainReport(const ReportHeader& header, const ResultTable& table, DistrictLine district);

// One result row as its report line, without the line end: each cell right-aligned in its field; a cell
// wider than its field is written whole.
std::string reportRowLine(const ResultRow& row);

}  // namespace rainwater
