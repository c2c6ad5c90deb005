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

// The same report made a part at a time, for writing it without holding it whole. The table must
// outlive it.
class RainReportLines {
  public:
    RainReportLines(const ReportHeader& header, const ResultTable& table, DistrictLine district)
        : header_(header), table_(table), district_(district) {}
    // Appends the next whole lines, about `bytes` of them, to out; false once the report is complete
    // (later calls add nothing).
    bool next(std::string& out, std::size_t bytes);

  private:
    ReportHeader header_;
    const ResultTable& table_;
    DistrictLine district_;
    int row_ = -1;  // the next result row to write; -1 before the lines above the rows
    bool done_ = false;
};

// One result row as its report line, without the line end: each cell right-aligned in its field; a cell
// wider than its field is written whole.
std::string reportRowLine(const ResultRow& row);

}  // namespace rainwater
