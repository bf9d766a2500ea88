#pragma once

#include <string>
#include <string_view>

// CSV as RFC 4180 describes it: ',' between fields; a field holding ',', '"', CR or LF is
// quoted, its quotes doubled. Records end with LF alone, not the RFC's CRLF: every spreadsheet
// and CSV library reads LF, and a script cutting the last field with cut, awk or read would
// otherwise carry a stray CR.
//
// Numbers are written as the shortest text that std::from_chars reads back to the very same
// double, always with '.' and whatever the locale: "0.8", "1e-06", "32.00143424201965". A
// not-a-number is written "nan" and infinities "inf" and "-inf", which std::from_chars, Python
// and spreadsheets read back as such.
class CsvWriter {
public:
    // Appends to `out`, which must outlive the writer.
    explicit CsvWriter(std::string& out) : out(out) {}

    CsvWriter& text(std::string_view field);
    CsvWriter& number(double value);
    void endRecord();

private:
    void separate();

    std::string& out;
    bool recordStarted = false;
};

// The text CsvWriter::number writes.
std::string csvNumber(double value);
