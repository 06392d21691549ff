#pragma once

namespace Vexlin::Bench {

/// The times, in seconds, of reading one answer of 150 cards: into the app's records as the network pipeline
/// does, and with the JSON parser alone.
struct RecordReading {
    double intoRecords = 0;
    double parsingAlone = 0;
    /// The first half of the reading into records: the JSON text into the flat parse that records are read
    /// from.
    double parsingFlat = 0;

    static RecordReading Measure();
};

} // namespace Vexlin::Bench
