#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "digits.h"
#include "numeral_reading.h"
#include "numeral_writing.h"

namespace quorvane {
namespace {

// One row of a document's table of the largest numerals read.
struct DocumentedRow {
    std::int32_t basis;
    std::string numeral;
    std::uint64_t value;
};

bool allOf(const std::string& word, const char* characters) {
    return !word.empty() && word.find_first_not_of(characters) == std::string::npos;
}

// The rows of the table in the file at `path`: lines of a base, a numeral and
// its value, with or without the bars of a Markdown table.
std::vector<DocumentedRow> tableOf(const std::string& path) {
    std::ifstream file(path);
    EXPECT_TRUE(file) << path;
    constexpr const char* kDecimal = "0123456789";
    std::vector<DocumentedRow> rows;
    for (std::string line; std::getline(file, line);) {
        std::replace(line.begin(), line.end(), '|', ' ');
        std::istringstream words(line);
        std::string basis;
        std::string numeral;
        std::string value;
        std::string more;
        if (words >> basis >> numeral >> value && !(words >> more) && allOf(basis, kDecimal) &&
            allOf(numeral, kDigits) && allOf(value, kDecimal)) {
            rows.push_back({std::stoi(basis), numeral, std::stoull(value)});
        }
    }
    return rows;
}

class DocumentedLimits : public testing::TestWithParam<const char*> {};

// Each row names the largest numeral the reading accepts in its base, and its
// value: the numeral reads as that value, and the next value is too big.
TEST_P(DocumentedLimits, AreTheReadingsOwn) {
    const std::vector<DocumentedRow> rows =
        tableOf(std::string(QUORVANE_SOURCE_DIR "/") + GetParam());
    std::vector<std::int32_t> bases;
    for (const DocumentedRow& row : rows) {
        SCOPED_TRACE(row.numeral);
        bases.push_back(row.basis);
        const NumeralReading read = readNumeral(row.numeral, row.basis);
        ASSERT_EQ(read.outcome, ReadOutcome::read);
        EXPECT_EQ(read.value, row.value);
        const std::string next = ZielText(read.value + 1, row.basis);
        EXPECT_EQ(readNumeral(next, row.basis).outcome, ReadOutcome::tooBig) << next;
    }
    EXPECT_EQ(bases, (std::vector<std::int32_t>{2, 8, 10, 16, 36}));
}

INSTANTIATE_TEST_SUITE_P(ReadmeAndManualPage, DocumentedLimits,
                         testing::Values("README.md", "packaging/quorvane.1.in"));

}  // namespace
}  // namespace quorvane
