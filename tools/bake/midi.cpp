/*
 * Works out how long a tune lasts from its MIDI bytes. TuneSeconds reads the header for the ticks
 * in a beat, then lets ReadTrack walk each track for the last tick and the tempo. Reader is a view
 * that shrinks from the front as it is read, so the midi text must outlive it.
 */
#include "midi.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bake {
namespace {

constexpr unsigned MetaEvent = 0xFF;
constexpr unsigned SystemExclusive = 0xF0;
constexpr unsigned SetTempo = 0x51;

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes(bytes) {}

    bool AtEnd() const { return bytes.empty(); }

    // Each read passes through here, so this one check guards them all against running past the
    // end.
    Reader Take(size_t size) {
        if (size > bytes.size()) throw std::runtime_error("the MIDI file is cut short");
        const Reader part(bytes.substr(0, size));
        bytes.remove_prefix(size);
        return part;
    }

    unsigned Number(size_t size) {
        unsigned value = 0;
        // The high byte comes first: 07 A1 20 gives 500000.
        for (const char byte : Take(size).bytes) value = value << 8 | static_cast<unsigned char>(byte);
        return value;
    }

    unsigned VariableNumber() {
        for (unsigned value = 0;;) {
            const unsigned byte = Number(1);
            // Seven bits a byte, and a set top bit means more follow: 83 60 gives 3 * 128 + 96 =
            // 480.
            value = value << 7 | (byte & 0x7F);
            if (byte < 0x80) return value;
        }
    }

    Reader Chunk() {
        // Skips the chunk's type; the length comes next.
        Take(4);
        return Take(Number(4));
    }

private:
    std::string_view bytes;
};

struct Timing {
    unsigned ticks = 0;
    unsigned microsecondsPerBeat = 0;
};

/// abc2midi gives every event its status byte, so there is no running status to follow.
void ReadTrack(Reader track, Timing& timing) {
    for (unsigned now = 0; !track.AtEnd();) {
        // Times are stored as steps from the event before, so they add up.
        now += track.VariableNumber();
        timing.ticks = std::max(timing.ticks, now);
        const unsigned status = track.Number(1);
        if (status == MetaEvent) {
            const unsigned kind = track.Number(1);
            Reader data = track.Take(track.VariableNumber());
            if (kind != SetTempo) continue;
            const unsigned tempo = data.Number(3);
            // A tempo at tick 0 may replace an earlier one; later it may only repeat it.
            if (now > 0 && tempo != timing.microsecondsPerBeat) throw std::runtime_error("a loop keeps one tempo");
            timing.microsecondsPerBeat = tempo;
        } else if (status == SystemExclusive) {
            track.Take(track.VariableNumber());
        } else {
            // The mask matches C0 to DF, the channel events with one data byte instead of two.
            const bool isProgramOrPressure = (status & 0xE0) == 0xC0;
            track.Take(isProgramOrPressure ? 1 : 2);
        }
    }
}

}  // namespace

double TuneSeconds(std::string_view midi) {
    Reader file(midi);
    Reader header = file.Chunk();
    // Skips the format and the number of tracks.
    header.Take(4);
    const double ticksPerBeat = header.Number(2);
    Timing timing;
    while (!file.AtEnd()) ReadTrack(file.Chunk(), timing);

    // Tracks end a few ticks after the last bar line.
    const double beats = std::round(timing.ticks / ticksPerBeat * 2) / 2;
    // With 480 ticks a beat, 7690 ticks are 16.02 beats, rounded to 16; at 500000 microseconds
    // each that makes 8 seconds.
    return beats * timing.microsecondsPerBeat / 1e6;
}

}  // namespace bake
