#pragma once

// The writer: records to text. Each record's marks before it, its
// translation, its marks after it and its separator, in order; and where
// records are kept, each word's WordRecords placed in the whole output.
#include <cstddef>
#include <string>

#include "engine/run_options.h"
#include "engine/run_record.h"
#include "engine/word_record.h"

namespace parlavo {

// Appends records [from, to) of the batch to `output`; position i of
// `output` is position `sink->base` + i of the run's whole output.
void WriteRecords(RecordBatch& batch, std::size_t from, std::size_t to, LineBreaks breaks, std::u32string& output,
                  const RecordSink* sink);

}  // namespace parlavo
