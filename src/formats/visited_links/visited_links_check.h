#pragma once
// Checks and counts the records of a VLINK4.DAT image: after the header,
// records 0x02 of 6 to 32767 bytes, each first holding its URL field 0x03 of
// at most 32767 bytes. Both lengths are read as signed 16-bit values.
#include "formats/record_check_outcome.h"
#include "formats/visited_links/visited_links_record.h"
#include "shell/byte_reader.h"

namespace kemx {

RecordCheckOutcome CheckVisitedLinks(ByteSpan file);

}  // namespace kemx
