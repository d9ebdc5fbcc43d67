#pragma once
// Checks and counts the records of a VLINK4.DAT image: after the header,
// records 0x02 of 6 to 4106 bytes, each first holding its URL field 0x03 of
// at most 4096 bytes.
#include "formats/record_check_outcome.h"
#include "shell/byte_reader.h"

namespace kemx {

RecordCheckOutcome CheckVisitedLinks(ByteSpan file);

}  // namespace kemx
