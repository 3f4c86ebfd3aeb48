/*
 * Turns the words of a condition into a function that gives an objection, or nothing when the
 * condition holds. The first word picks a builder from a table or names a window class. The
 * builder takes its arguments at once, so mistakes in the script's wording show while parsing, and
 * the function it returns looks at the screen, the journal or the audio engine each time it is
 * called. The functions that read the journal keep a reference to it, so the session must outlive
 * them.
 */
#include "tests/support/play/Conditions.h"

#include "platform/audio/AudioEngine.h"
#include "platform/controls/Control.h"
#include "platform/controls/TableView.h"
#include "platform/core/ClassName.h"
#include "tests/support/play/Screen.h"
#include "tests/support/play/Target.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace test::playing {
namespace {

using desktop::Mistake;
using engine::Node;
using Objection = std::optional<std::string>;

// Holds references for the time of parsing only. A builder must copy or move what its condition
// needs later and must not capture the source itself.
struct Source {
    Session& session;
    Words& words;
    const desktop::SourcePlace& place;

    Target takeTarget() const { return Target(words.take("the target")); }
    std::string takeText() const {
        if (words.isAtEnd()) {
            throw Mistake(R"(the text is missing; "" is the empty one)");
        }
        // Takes everything that is left, so a text can only be the last argument.
        return unquote(words.takeRest());
    }
};

// The reason is built before the call even when the condition holds, so callers must be able to
// compute it in both cases.
Objection unless(bool holds, std::string reason) {
    return holds ? Objection() : std::move(reason);
}

/// Holds when `objectTo` has nothing against one of the shown nodes that the target means.
Condition anyShown(Target target, std::function<Objection(Node&)> objectTo) {
    // One agreeing node is enough. Otherwise the objections are joined: for a target "ok" with two
    // nodes the result may read "ok is disabled; another is no button". With no shown node at all,
    // the target itself explains why.
    return [target = std::move(target), objectTo = std::move(objectTo)]() -> Objection {
        std::vector<std::string> objections;
        for (Node* node : target.findShown()) {
            Objection objection = objectTo(*node);
            if (!objection) {
                return std::nullopt;
            }
            objections.push_back(std::move(*objection));
        }
        return objections.empty() ? target.explainAbsence()
                                  : fmt::format("{} {}", target.getText(), fmt::join(objections, "; another "));
    };
}

Condition window(std::string name) {
    return [name = std::move(name)]() -> Objection {
        std::string reason = "there is no " + name;
        for (const Node* window : listWindows()) {
            if (engine::classNameOf(typeid(*window)) != name) {
                continue;
            }
            // The first window of the class that is both shown and running decides. Others only
            // change the reason, so with a hidden one followed by a covered one the message says
            // covered.
            if (window->isShown() && window->isRunning()) {
                return unless(Session::isTakingTouches(), name + " is there, but touches are switched off");
            }
            reason = name + (window->isShown() ? " is covered" : " is hidden");
        }
        return reason;
    };
}

Condition text(const Source& source, bool isPart) {
    // The target is taken in a statement of its own because C++ does not fix the order in which a
    // call's arguments are evaluated, and both arguments take from the same words. `rows` and
    // `picture` do this for the same reason.
    Target target = source.takeTarget();
    return anyShown(std::move(target), [isPart, wanted = source.takeText()](Node& node) -> Objection {
        const auto shown = getText(node);
        if (!shown) {
            return "has no text: it is " + describe(node);
        }
        // With "120" on the screen, `contains 12` holds and `text 12` does not.
        return unless(isPart ? shown->find(wanted) != std::string::npos : shown == wanted, "shows " + quote(*shown));
    });
}

Condition enabled(const Source& source, bool isWanted) {
    return anyShown(source.takeTarget(), [isWanted](Node& node) -> Objection {
        // The state is empty for a node that is no button, so such a node satisfies neither
        // `enabled` nor `disabled`.
        const auto state = isEnabled(node);
        return state ? unless(state == isWanted, *state ? "is enabled" : "is disabled") : "is no button";
    });
}

Condition notShown(const Source& source, bool mustExist) {
    // A node that exists but is not shown satisfies both `hidden` and `absent`. When nothing
    // matches, `hidden` objects, so that a misspelt target does not pass unnoticed.
    return [mustExist, target = source.takeTarget()]() -> Objection {
        if (const auto shown = target.findShown(); !shown.empty()) {
            return fmt::format("{} is shown: {}", target.getText(), describe(*shown.front()));
        }
        return unless(!mustExist || !target.find().empty(),
                      target.explainAbsence() + "; `absent` is for what need not exist at all");
    };
}

Condition count(const Source& source) {
    Target target = source.takeTarget();
    return [target, wanted = source.words.takeInt("the count")] {
        const auto shown = target.findShown();
        // Nodes that exist but are not shown do not count. `ssize` keeps the comparison with the
        // signed count signed.
        return unless(std::ssize(shown) == wanted,
                      fmt::format("{} are shown{}", shown.size(), target.listChoices(shown)));
    };
}

Condition rows(const Source& source) {
    Target target = source.takeTarget();
    return anyShown(std::move(target), [wanted = source.words.takeInt("the number of rows")](Node& node) -> Objection {
        auto* table = dynamic_cast<engine::TableView*>(&node);
        return table ? unless(table->getCellCount() == wanted, fmt::format("has {} rows", table->getCellCount()))
                     : "is no table";
    });
}

Condition picture(const Source& source) {
    Target target = source.takeTarget();
    return anyShown(std::move(target), [wanted = unquote(source.words.take("the picture's name"))](Node& node) {
        const std::string shown = getPictureName(node);
        return unless(shown == wanted, shown.empty() ? "shows no named picture" : "shows " + shown);
    });
}

Condition sent(const Source& source) {
    const std::string key = source.words.take("the action id");
    // The order is the id, then an optional `exactly`, then JSON up to the end. Without JSON the
    // pattern is an empty object.
    const auto match = source.words.takeIf("exactly") ? desktop::Match::Exact : desktop::Match::Subset;
    const desktop::JsonSource json(source.words.isAtEnd() ? "{}" : source.words.takeRest(), source.place);
    // The pattern is expanded here, once, and not each time the condition is asked.
    const Json::Value pattern = source.session.getJava().getReplies().getSets().expand(json.getRoot(), json);
    return [&journal = source.session.getJournal(), key, match, pattern]() -> Objection {
        // Success uses the call up: after a single request, a second `sent` for it fails.
        if (journal.takeCall(key, pattern, match)) {
            return std::nullopt;
        }
        const auto others = journal.listCalls(key);
        return others.empty()
                   ? key + " was not sent (a request that an earlier step expected does not count again)"
                   : fmt::format("{} was sent with other parameters:\n    {}", key, fmt::join(others, "\n    "));
    };
}

Condition unsent(const Source& source) {
    return [&journal = source.session.getJournal(), key = source.words.take("the action id")] {
        const auto calls = journal.listCalls(key);
        // Parameters play no part: one listed request with this id is an objection, whatever it
        // carried.
        return unless(calls.empty(), fmt::format("{} was sent:\n    {}", key, fmt::join(calls, "\n    ")));
    };
}

Condition played(const Source& source) {
    return [&journal = source.session.getJournal(), file = source.words.take("the sound's file name")] {
        return unless(journal.takeSound(file), file + " was not played");
    };
}

/// "music" or "effects", then "on" or "off": whether that kind of sound can be heard at all.
Condition sound(const Source& source) {
    const std::string kind = source.words.take("music or effects");
    if (kind != "music" && kind != "effects") {
        throw Mistake(fmt::format("{} is neither music nor effects", kind));
    }
    const std::string state = source.words.take("on or off");
    if (state != "on" && state != "off") {
        throw Mistake(fmt::format("{} is neither on nor off", state));
    }
    return [music = kind == "music", on = state == "on"]() -> Objection {
        const engine::AudioEngine& audio = engine::AudioEngine::getInstance();
        const float volume = music ? audio.getBackgroundMusicVolume() : audio.getEffectsVolume();
        // Asks for the volume, not for whether something is playing. A volume of 0.01 is already
        // on.
        return unless((volume > 0) == on, fmt::format("the volume is {}", volume));
    };
}

Condition logged(const Source& source) {
    return [&journal = source.session.getJournal(), part = source.takeText()] {
        return unless(journal.takeLine(part), "no line of the log holds " + quote(part));
    };
}

// Words that differ only by a flag share a builder. `parseCondition` lists these keys in its error
// message, so a new entry appears there by itself.
const std::map<std::string, Condition (*)(const Source&)> kConditions{
    {"text", [](const Source& source) { return text(source, false); }},
    {"contains", [](const Source& source) { return text(source, true); }},
    {"visible", [](const Source& source) { return anyShown(source.takeTarget(), [](Node&) { return Objection(); }); }},
    {"hidden", [](const Source& source) { return notShown(source, true); }},
    {"absent", [](const Source& source) { return notShown(source, false); }},
    {"enabled", [](const Source& source) { return enabled(source, true); }},
    {"disabled", [](const Source& source) { return enabled(source, false); }},
    {"count", count},
    {"rows", rows},
    {"picture", picture},
    {"sent", sent},
    {"unsent", unsent},
    {"played", played},
    {"sound", sound},
    {"logged", logged},
};

} // namespace

Condition parseCondition(Session& session, Words& words, const desktop::SourcePlace& place) {
    const std::string word = words.take("the condition");
    Condition condition;
    if (const auto known = kConditions.find(word); known != kConditions.end()) {
        condition = known->second({session, words, place});
    } else if (std::isupper(static_cast<unsigned char>(word.front())) != 0) {
        // The class name is not checked here. A misspelt one parses and later objects that there
        // is no such window.
        condition = window(word);
    } else {
        throw Mistake(fmt::format("{} is neither a window's class nor one of: {}", word, listKeys(kConditions)));
    }
    // Runs after the builder has taken its share: `count shop 3 4` leaves the 4 over, which is a
    // mistake.
    words.expectEnd();
    return condition;
}

} // namespace test::playing
