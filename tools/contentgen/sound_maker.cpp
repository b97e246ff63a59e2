/*
 * Builds a short sound from a manifest and encodes it as Vorbis. MakeSound checks the length,
 * turns the note names into frequencies, adds the tones to a floating-point mix of fixed length
 * according to the kind, and converts that to 16-bit samples for the encoder. Input is checked
 * before it is used, and a failure at any stage returns false with a message in the error string.
 */
#include "tools/contentgen/sound_maker.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "tools/tone/tone_encoder.h"

namespace {
constexpr int kRate = 44100;

// A mono mix of tones in floating point, full scale 1.
class Mix
{
public:
    // The length is fixed here and later notes do not extend it. Half a second gives 22050 silent
    // samples.
    explicit Mix(double seconds)
        : m_samples(static_cast<size_t>(std::lround(seconds * kRate)), 0.0f)
    {}

    // A tone from `start`, its harmonics and a decay (seconds to fall to
    // 1/e; 0 keeps it level). The tone is cut at the end of the mix.
    void AddNote(double start, double seconds, double frequency, double amplitude, double decay)
    {
        const size_t first = static_cast<size_t>(std::lround(start * kRate));
        // A note that starts at or after the end is dropped; this also keeps the subtraction below
        // from wrapping around, as the sizes are unsigned.
        if (first >= m_samples.size())
            return;
        // Shortens the note to what is left of the mix, because the loop below writes at first + i
        // without a check of its own.
        seconds = std::min(seconds, static_cast<double>(m_samples.size() - first) / kRate);
        // Pairs of frequency multiple and share of the amplitude. The shares add up to 1.42, so a
        // note of amplitude 0.5 can peak at up to 0.71.
        const double harmonics[][2] = {{1.0, 1.0}, {2.0, 0.3}, {3.0, 0.12}};
        for (const auto& [multiple, share] : harmonics) {
            ToneSpec spec;
            spec.frequency = frequency * multiple;
            spec.seconds = seconds;
            spec.rate = kRate;
            spec.amplitude = amplitude * share;
            spec.fadeSeconds = 0.01;
            const std::vector<int16_t> tone = MakeTone(spec);
            for (size_t i = 0; i < tone.size(); ++i) {
                const double t = static_cast<double>(i) / kRate;
                // With a decay of a quarter of the note's length, about 2 % of the level is left
                // at its end.
                const double envelope = decay > 0 ? std::exp(-t / decay) : 1.0;
                // Scales the 16-bit tone back to full scale 1 and adds it, so harmonics and
                // overlapping notes sum up in the same samples.
                m_samples[first + i] += static_cast<float>(tone[i] / 32767.0 * envelope);
            }
        }
    }

    std::vector<int16_t> ToSamples() const
    {
        std::vector<int16_t> out(m_samples.size());
        std::transform(m_samples.begin(), m_samples.end(), out.begin(), [](float value) {
            // Overlapping notes may sum to more than full scale. The clamp limits them, so 1.2
            // becomes 32767 and does not overflow the 16-bit range.
            return static_cast<int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
        });
        return out;
    }

private:
    std::vector<float> m_samples;
};

// Appends a frequency for each word and stops at the first bad one. Text without words succeeds
// and leaves the list empty, so callers have to test for that.
bool ReadNotes(const std::string& text, std::vector<double>& frequencies, std::string& error)
{
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        const double frequency = NoteFrequency(word);
        if (frequency <= 0) {
            error = "bad note \"" + word + "\"";
            return false;
        }
        frequencies.push_back(frequency);
    }
    return true;
}

// Each note takes an equal share of the mix.
void AddLine(Mix& mix, const std::vector<double>& notes, double length, double amplitude,
             double decay)
{
    // Divides by the number of notes, so the list must not be empty; MakeSound checks this before
    // both calls. A length of 8 with 16 notes gives steps of 0.5 seconds.
    const double step = length / static_cast<double>(notes.size());
    for (size_t i = 0; i < notes.size(); ++i)
        mix.AddNote(static_cast<double>(i) * step, step, notes[i], amplitude, decay);
}
} // namespace

double NoteFrequency(const std::string& name)
{
    // Semitones above C, since octave numbers change at C and not at A.
    static const int kSemitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
        return 0;
    int semitone = kSemitones[name[0] - 'A'];
    size_t next = 1;
    // Steps past an optional sharp or flat. The size check above guarantees that this second
    // character exists.
    if (name[next] == '#' || name[next] == 'b')
        semitone += name[next++] == '#' ? 1 : -1;
    // Exactly one octave digit must remain and end the name. The size is compared first, so "C#"
    // fails before its missing digit is read, and "C10" fails as too long.
    if (next + 1 != name.size() || name[next] < '0' || name[next] > '8')
        return 0;
    // A4 gives 12 * 5 + 9 = 69 and so 440 Hz; C4 gives 60, about 261.6 Hz.
    const int midi = 12 * (name[next] - '0' + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

bool MakeSound(const Manifest& manifest, std::vector<uint8_t>& ogg, std::string& error)
{
    const std::string kind = manifest.Get("kind");
    const double length = manifest.GetNumber("length", 0);
    // Written as a negated range so that a NaN is rejected too. A missing length falls back to 0
    // and fails here.
    if (!(length > 0.02 && length <= 60)) {
        error = "\"length\" must be seconds from 0.02 to 60";
        return false;
    }
    std::vector<double> notes;
    std::vector<double> bass;
    // Both lists are read whatever the kind, so a bad bass note is an error even for a click.
    if (!ReadNotes(manifest.Get("notes"), notes, error) ||
        !ReadNotes(manifest.Get("bass"), bass, error))
        return false;

    Mix mix(length);
    // A click uses just the first note, or 1400 Hz when none is given.
    if (kind == "click")
        mix.AddNote(0, length, notes.empty() ? 1400.0 : notes[0], 0.5, length / 4);
    else if (kind == "chime" && !notes.empty())
        for (size_t i = 0; i < notes.size(); ++i) {
            // Starts are spread over the first 60 % and each note rings on to the end, overlapping
            // the others. Three notes in 2 seconds start at 0, 0.4 and 0.8.
            const double start =
                length * 0.6 * static_cast<double>(i) / static_cast<double>(notes.size());
            mix.AddNote(start, length - start, notes[i], 0.35, length / 4);
        }
    else if (kind == "tune" && !notes.empty()) {
        // The melody notes die away with a decay of half a step, which separates them. The bass
        // divides the same length by its own number of notes and is held level, so the two lines
        // may move at different speeds.
        AddLine(mix, notes, length, 0.22, length / static_cast<double>(notes.size()) / 2);
        if (!bass.empty())
            AddLine(mix, bass, length, 0.2, 0);
    } else {
        error = "\"kind\" must be click, or chime or tune with \"notes\"";
        return false;
    }
    ogg = EncodeVorbis(mix.ToSamples(), 1, kRate);
    if (ogg.empty())
        error = "the Vorbis encoder failed";
    // An empty result is the encoder's sign of failure. The earlier error returns leave the output
    // untouched, while this one leaves it empty.
    return !ogg.empty();
}
