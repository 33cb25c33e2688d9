#pragma once
// Factory defaults of every record of the data image. Each default exists in two
// forms: one that writes into a given image (pages stage edits and whole images in
// copies) and one that writes into the program's image, Module1::Image.
// A record number outside its table changes nothing.
#include "model/DataImage.h"
#include "model/Layout.h"

#include <cstdint>
#include <span>

namespace Module1 {

void PstDefault(DataImage& image, int n);  // preset record n, 0..800
void SngDefault(DataImage& image, int n);  // song record n, 0..799
void SetDefault(DataImage& image, int n);  // setlist record n, 0..63
void SwDefault(DataImage& image, int row); // switch record row, 0..89
void PgTtlDefault(DataImage& image);       // the whole page title block
void DevDefault(DataImage& image, int n);  // device entry n, 0..15
void XpdlDefault(DataImage& image, int n); // pedal entry n, 0..63
void SysDefault(DataImage& image, int n);  // SysEx entry n, 0..63
void GlbDefault(DataImage& image);         // the global block
void SecDefault(DataImage& image);         // the service block
// The whole image, in the order presets, songs, setlists, switches, page titles,
// devices, SysEx, pedals, global and service blocks.
void DataDefault(DataImage& image);

void PstDefault(int n);
void SngDefault(int n);
void SetDefault(int n);
void SwDefault(int row);
void PgTtlDefault();
void DevDefault(int n);
void XpdlDefault(int n);
void SysDefault(int n);
void GlbDefault();
void SecDefault();
void DataDefault();

// The factory loop order alone (the routing editor's DEFAULT button): the loop-order
// area empty, IN, L01..L10, OL on line 0 and OR below OL on line 1.
void defaultLoopOrder(std::span<std::uint8_t, PstRec::Bytes> preset);

} // namespace Module1
