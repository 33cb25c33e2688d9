#pragma once
// The audio clash rule: an audio element may be switched by only one IA half in
// "Link" mode among the switch records of pages 1 to 8 (rows 0..79, both halves,
// the tenth position of each page included). Plain C++ on the switch table.
#include "model/DataImage.h"
#include "model/Layout.h"

#include <cstdint>

namespace AudioClash {

using SwitchTable = Module1::ByteTable<Module1::SwRec::Count, Module1::SwRec::Bytes>;

// Rows the rule looks at: pages 0..7, positions 0..9.
inline constexpr int CheckedRows = Module1::SwRec::ViewerRows;

// Whether a half (offset 0 or 56) of a record is an IA half in Link mode.
bool isLinkIa(const SwitchTable& sw, int row, int half);

// CheckAud: 1 when no Link IA half other than the edited one (row `addSw`, half
// `norHld`) holds `assign` in one of its audio actions (polarity ignored), else 0.
// The edited half's own actions are not looked at; assign 0 always answers 1.
// `addSw` and `norHld` may be anything: a row outside the table skips no half.
int CheckAud(const SwitchTable& sw, std::int64_t addSw, std::int64_t norHld, std::int64_t assign);

} // namespace AudioClash
