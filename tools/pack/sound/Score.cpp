/*
 * Parses text files of notes into scores. readScores starts a score at a "music" or "effect" line,
 * which also sets the length of a beat, and passes the lines after it to addVoice until the next
 * such line. Each voice starts at time zero, so the voices of a score sound together, and the
 * longest one sets its length.
 */
#include "tools/pack/sound/Score.h"

#include "tools/pack/frame/Files.h"
#include "tools/pack/sound/Synthesiser.h"

#include <fmt/format.h>

#include <cmath>

namespace pack {
namespace {

constexpr double kLongestScore = 120;

/// "A4", "C#5", "Bb3".
double parsePitch(std::string_view text, const Place& place) {
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    const bool hasAccidental = text.size() == 3 && (text[1] == '#' || text[1] == 'b');
    if ((text.size() != 2 && !hasAccidental) || text[0] < 'A' || text[0] > 'G' || text.back() < '0' ||
        text.back() > '8') {
        throw Mistake(place, fmt::format("\"{}\" is not a note", text));
    }
    // The place of a letter in kScale is its semitone above C, with dots for the sharps between.
    // "Bb3" gives 11 + 36 - 1 = 46, which is 11 semitones below A4 at 57, so about 233 Hz.
    int semitone = static_cast<int>(kScale.find(text[0])) + 12 * (text.back() - '0');
    if (hasAccidental) {
        semitone += text[1] == '#' ? 1 : -1;
    }
    constexpr int kConcertA = 57;
    return 440 * std::exp2((semitone - kConcertA) / 12.0);
}

double parsePositive(std::string_view text, const Place& place) {
    const double number = parseNumber(text, place);
    if (number <= 0) {
        throw Mistake(place, fmt::format("{} is not above zero", text));
    }
    return number;
}

/// INSTRUMENT VOLUME, then notes; "xN" plays all that came before it N times.
void addVoice(Score& score, const std::vector<std::string>& words, double beat, const Place& place) {
    const Instrument* instrument = findInstrument(words[0]);
    if (!instrument || words.size() < 3) {
        throw Mistake(place, "a voice is a known instrument, a volume and notes");
    }
    const double volume = parsePositive(words[1], place);
    std::vector<std::string> events;
    for (auto word = words.begin() + 2; word != words.end(); ++word) {
        if (word->starts_with('x')) {
            // The copy is needed because a vector cannot insert a range of its own elements. "C4
            // E4 x3" appends the pair twice, which makes three in all; x1 adds nothing, and the
            // count is capped at 64.
            const std::vector<std::string> once = events;
            for (double times = std::min(parsePositive(word->substr(1), place), 64.0); times > 1; --times) {
                events.insert(events.end(), once.begin(), once.end());
            }
        } else if (*word != "|") {
            events.push_back(*word);
        }
    }
    double time = 0;
    for (const std::string& event : events) {
        const auto parts = split(event, ':');
        // The length is in beats and holds for the whole chord: at 120 beats a minute "C4+E4:2"
        // lasts 2 * 0.5 = 1 second.
        const double length = beat * (parts.size() > 1 ? parsePositive(parts[1], place) : 1);
        for (const std::string& tone : split(parts[0], '+')) {
            // A rest makes no note, but its length still moves the time on.
            if (tone != "-") {
                const auto slide = split(tone, '>');
                score.notes.push_back({instrument, time, length, volume, parsePitch(slide.front(), place),
                                       parsePitch(slide.back(), place)});
            }
        }
        time += length;
    }
    if (time > kLongestScore) {
        throw Mistake(place, fmt::format("the voice is longer than {} seconds", kLongestScore));
    }
    score.length = std::max(score.length, time);
}

} // namespace

std::vector<Score> readScores(const Path& file) {
    std::vector<Score> scores;
    double beat = 0;
    for (const SourceLine& line : readLines(file)) {
        const auto words = splitWords(line.text);
        if ((words[0] == "music" || words[0] == "effect") && words.size() == 3) {
            scores.push_back({line.place, words[1], words[0] == "music", 0, {}, {}});
            beat = 60 / parsePositive(words[2], line.place);
        } else if (scores.empty()) {
            throw Mistake(line.place, R"(a sound begins with "music" or "effect", a file name and its beats a minute)");
        } else {
            addVoice(scores.back(), words, beat, line.place);
        }
        // The header line is included, so a new name or tempo changes the source text too.
        scores.back().source += line.text + '\n';
    }
    for (const Score& score : scores) {
        if (score.notes.empty()) {
            throw Mistake(score.place, "the sound has no notes");
        }
    }
    return scores;
}

} // namespace pack
