/*
 * Carries out one step of a play script. runStep takes the first word, finds its verb in a table
 * and hands over a context from which the verb reads its own words; words left over are an error.
 * Verbs that touch the screen first wait for their target in game time, letting frames pass until
 * it is there and, for a touch, at rest. The kind of a verb decides whether the game is launched
 * before it and whether the session settles after it. Failures are thrown as Mistake.
 */
#include "tests/support/play/Steps.h"

#include "Classes/widgets/ZEditBox.h"
#include "jni/runframe/Natives.h"
#include "platform/controls/TableView.h"
#include "platform/controls/TextField.h"
#include "platform/text/Utf8.h"
#include "tests/support/play/Conditions.h"
#include "tests/support/play/Legibility.h"
#include "tests/support/play/Monkey.h"
#include "tests/support/play/Screen.h"
#include "tests/support/play/Target.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace test::playing {
namespace {

using desktop::JsonSource;
using desktop::Mistake;
using engine::Node;
using engine::Point;

// These limits are in game time, so a slow machine does not use them up sooner.
constexpr double kUntilSeconds = 30;
constexpr double kTargetSeconds = 5;
constexpr double kStandstillSeconds = 1;
/// The frame clock stops counting delays in frames of half a second.
constexpr double kLongFrameSeconds = 0.25;

// Lives for one step. The verbs share `words` and use it up from the left, so the order in which
// they read is the syntax of the step.
struct Context {
    Session& session;
    Words words;
    const desktop::SourcePlace& place;
};

/// JSON, @file or "-", as a reply file would hold it.
JsonSource takeJson(Context& step) {
    // Takes the whole rest of the step, so it has to be the last thing that a verb reads.
    const std::string text = step.words.takeRest();
    if (text.starts_with('@')) {
        // The path is relative to the folder of the script file that holds the step, not to the
        // working directory.
        return JsonSource::fromFile(std::filesystem::path(step.place.file).parent_path() / unquote(text.substr(1)));
    }
    if (text.empty()) {
        throw Mistake("the reply is missing: JSON, @file, or - for none");
    }
    return {text == "-" ? "null" : text, step.place};
}

/// The same as the text of a message; it may be left out.
std::string takeMessage(Context& step) {
    if (step.words.isAtEnd()) {
        return {};
    }
    const JsonSource json = takeJson(step);
    // Goes through the same sets as the scripted replies. A string gives its bare text, null gives
    // an empty one, and any other value is sent as JSON on one line.
    const Json::Value value = step.session.getJava().getReplies().getSets().expand(json.getRoot(), json);
    return value.isNull() ? "" : value.isString() ? value.asString() : desktop::toOneLine(value);
}

/// Waits, as a player would, until the target is there and touches are taken.
engine::Ref<Node> awaitNode(Session& session, const Target& target) {
    std::vector<Node*> nodes;
    const auto isReady = [&] {
        // Searched anew at each test, and no frame follows the last test, so the plain pointers
        // are still current when the wait ends.
        nodes = target.findShown();
        return !nodes.empty() && Session::isTakingTouches();
    };
    // Only a missing target is an error here. If it is there but touches are still off when the
    // time is up, the step goes on.
    if (!session.waitUntil(isReady, kTargetSeconds) && nodes.empty()) {
        throw Mistake(target.explainAbsence());
    }
    // Nodes that a finger can reach win over those that it cannot. If none can be reached they all
    // stay, so that a caller that needs no touch still gets its node and awaitPlace can name the
    // one out of reach.
    if (std::ranges::any_of(nodes, [](const Node* node) { return findTouchPoint(*node).has_value(); })) {
        std::erase_if(nodes, [](const Node* node) { return !findTouchPoint(*node); });
    }
    // Matches with the same touch point count as one, since touching either is the same act. Nodes
    // without a touch point are equal in this sense too, and then the first is taken.
    const auto isElsewhere = [&](const Node* node) { return findTouchPoint(*node) != findTouchPoint(*nodes.front()); };
    if (std::ranges::any_of(nodes, isElsewhere)) {
        throw Mistake(fmt::format("{} could be any of:{}", target.getText(), target.listChoices(nodes)));
    }
    return nodes.front();
}

/// Where to touch a target, once it has stopped moving; "240,160" is that point itself.
Point awaitPlace(Session& session, const std::string& word) {
    if (Point place; std::sscanf(word.c_str(), "%f,%f", &place.x, &place.y) == 2) {
        session.waitUntil(Session::isTakingTouches, kTargetSeconds);
        return place;
    }
    const Target target(word);
    // A target that keeps moving, such as one with an endless animation, is touched where it is
    // after this time.
    const double giveUp = session.getTime() + kStandstillSeconds;
    engine::Ref<Node> node = awaitNode(session, target);
    // One frame is not enough: an action does not move in its first.
    for (int stillFrames = 0; stillFrames < 2 && session.getTime() < giveUp;) {
        // Box and transform are read before the frame, and the node is looked up again after it,
        // because the frame may have replaced it by another that matches.
        const engine::Rect before = node->getWorldBox();
        // A transform without an inverse squashes the node, for example to a scale of 0. Its box
        // may then stay the same although it is about to grow, so such a frame does not count as
        // still.
        const bool isFlat = !node->nodeToWorldTransform().inverse();
        session.runFrame();
        node = awaitNode(session, target);
        stillFrames = !isFlat && node->getWorldBox() == before && findTouchPoint(*node) ? stillFrames + 1 : 0;
    }
    const auto place = findTouchPoint(*node);
    if (!place) {
        throw Mistake(fmt::format("no finger can reach {}", describe(*node)));
    }
    return *place;
}

void until(Context& step) {
    // The limit stands before the condition, as in "until within 5" and then the condition.
    const double seconds = step.words.takeIf("within") ? step.words.takeNumber("the time limit") : kUntilSeconds;
    const Condition condition = parseCondition(step.session, step.words, step.place);
    std::optional<std::string> objection;
    // A condition returns its objection, or nothing when it holds. The wait fails only right after
    // a test that objected, so there is an objection to show, and it is the latest one.
    if (!step.session.waitUntil([&] { return !(objection = condition()); }, seconds)) {
        throw Mistake(fmt::format("after {} s: {}", seconds, *objection));
    }
}

void expect(Context& step) {
    // Tested once, on the screen as it stands; no frame passes.
    if (const auto objection = parseCondition(step.session, step.words, step.place)()) {
        throw Mistake(*objection);
    }
}

void wait(Context& step) {
    const double seconds = step.words.takeNumber("the time");
    // "wait 10 fast" takes 40 long frames.
    step.session.wait(seconds, step.words.takeIf("fast") ? std::optional(kLongFrameSeconds) : std::nullopt);
}

void tap(Context& step) {
    const std::string target = step.words.take("the target");
    if (step.words.takeIf("for")) {
        const double seconds = step.words.takeNumber("the time");
        step.session.tap(awaitPlace(step.session, target), seconds);
    } else if (step.words.takeIf("quick")) {
        // Checked before the target is awaited, so that a mistyped step fails at once and not
        // after a tap.
        step.words.expectEnd();
        step.session.tap(awaitPlace(step.session, target), std::nullopt);
    } else {
        step.words.expectEnd();
        step.session.tap(awaitPlace(step.session, target));
    }
}

void drag(Context& step, bool restsBeforeLifting) {
    const std::string target = step.words.take("the target");
    // Braces evaluate from left to right, so DX is read before DY; the arguments of a function
    // call would have no such order. Both are read before the place is awaited, which lets frames
    // pass.
    const Point way{static_cast<float>(step.words.takeNumber("DX")), static_cast<float>(step.words.takeNumber("DY"))};
    const Point from = awaitPlace(step.session, target);
    step.session.drag(from, from + way, restsBeforeLifting);
}

void scroll(Context& step) {
    const auto node = awaitNode(step.session, Target(step.words.take("the table")));
    auto* table = dynamic_cast<engine::TableView*>(node.get());
    const int row = step.words.takeInt("the row");
    // Rows count from 0, so a table of 5 cells has rows 0 to 4.
    if (!table || row < 0 || row >= table->getCellCount()) {
        throw Mistake(fmt::format("there is no row {} in {}", row, describe(*node)));
    }
    // The shortest way that brings the whole row into view.
    const engine::Rect box = table->getCellBox(row);
    const engine::Size view = table->getViewSize();
    const Point offset = table->getContentOffset();
    // A cell's edge plus the offset is its place in the view. With a view 100 high and a cell from
    // 150 to 190, an offset of 0 becomes min(0, 100 - 190) = -90, and the cell then stands from 60
    // to 100. A row already in full view leaves the offset alone. If the row is larger than the
    // view, the outer bound wins and its left and top edges are shown.
    table->setContentOffset({std::max(std::min(offset.x, view.width - box.right()), -box.left()),
                             std::min(std::max(offset.y, -box.bottom()), view.height - box.top())});
}

void typeIntoNativeField(desktop::TextFields& fields, int id, const std::string& text) {
    const auto field = fields.getAll().find(id);
    if (field == fields.getAll().end() || !field->second.isVisible) {
        throw Mistake("the Java side shows no text field for this edit box");
    }
    // replaceText names no field, so the focus has to be set first; taking it away again ends the
    // typing.
    fields.setFocus(id);
    fields.replaceText(text);
    fields.setFocus(std::nullopt);
}

void type(Context& step) {
    const std::string word = step.words.take("the target");
    // May be empty, which clears the field.
    const std::string text = unquote(step.words.takeRest());
    const auto node = awaitNode(step.session, Target(word));
    // An edit box is typed into on the Java side, without a tap; other targets go through the
    // game's own keyboard below.
    if (const auto* box = dynamic_cast<zolta::ZEditBox*>(node.get())) {
        typeIntoNativeField(step.session.getDevice().getTextFields(), box->getID(), text);
        return;
    }
    step.session.tap(awaitPlace(step.session, word));
    engine::TextInput& input = engine::textInput();
    if (!input.isKeyboardOpen()) {
        throw Mistake("no keyboard came up for " + describe(*node));
    }
    // Typing replaces the old text. Characters are counted, not bytes: an "é" takes two bytes in
    // UTF-8 but one deletion.
    for (auto left = engine::utf8::countCharacters(getOwnText(*node).value_or("")); left > 0; --left) {
        input.deleteBackward();
    }
    input.insertText(text);
    input.closeKeyboard();
}

void key(Context& step) {
    const std::string name = step.words.take("the key");
    if (name != "back" && name != "menu") {
        throw Mistake("the keys are back and menu");
    }
    zolta::renderer::keyPressed(name == "back" ? zolta::renderer::Key::Back : zolta::renderer::Key::Menu);
}

void reply(Context& step) {
    desktop::ReplyBook& replies = step.session.getJava().getReplies();
    const std::string key = step.words.take("the action id");
    // "always" has to stand before the JSON, which would otherwise swallow it.
    if (step.words.takeIf("always")) {
        replies.addStanding(key, takeJson(step));
    } else {
        replies.addOnce(key, takeJson(step));
    }
}

void push(Context& step) {
    const int action = step.words.takeInt("the action id");
    step.session.getJava().deliver(action, takeMessage(step), 0, 1);
}

void callNative(Context& step, void (*native)(int code, std::string_view text)) {
    const int code = step.words.takeInt("the code");
    native(code, takeMessage(step));
}

/// A picture or a dump is where one looks at a screen, so there its texts must be legible.
void checkLegibility() {
    if (const auto faults = findIllegibleTexts(); !faults.empty()) {
        throw Mistake(fmt::format("a text cannot be read: {}", fmt::join(faults, "\n  and: ")));
    }
}

void shot(Context& step) {
    const std::string fileName = unquote(step.words.take("the file name"));
    // Without pictures the step still checks the texts. With them the file is written first, so
    // that it is there to look at when the check fails.
    if (step.session.takesPictures()) {
        fmt::print("Picture: {}\n", step.session.takeShot(fileName));
    }
    checkLegibility();
}

void dump(Context&) {
    fmt::print("{}", dumpScreen());
    checkLegibility();
}

enum class Kind {
    /// Does not launch the game, so that a script can prepare what the launch will meet.
    Preparation,
    // Launches the game but adds no frames afterwards, so the next step meets the screen just as
    // this one left it.
    Plain,
    /// Is followed by `Session::settle`.
    Input,
};

// A plain function pointer, so a lambda in the table cannot capture anything and gets what it
// needs from the context.
struct Verb {
    Kind kind;
    void (*run)(Context&);
};

// Sorted by name, which is also the order in which the message about an unknown step lists them.
const std::map<std::string, Verb> kVerbs{
    {"until", {Kind::Input, until}},
    {"expect", {Kind::Plain, expect}},
    {"wait", {Kind::Plain, wait}},
    {"tap", {Kind::Input, tap}},
    {"drag", {Kind::Input, [](Context& step) { drag(step, true); }}},
    {"fling", {Kind::Input, [](Context& step) { drag(step, false); }}},
    {"scroll", {Kind::Input, scroll}},
    {"type", {Kind::Input, type}},
    {"key", {Kind::Input, key}},
    {"away", {Kind::Input, [](Context& step) { step.session.goAway(step.words.takeNumber("the time")); }}},
    {"lose-context", {Kind::Input, [](Context& step) { step.session.loseContext(); }}},
    {"monkey", {Kind::Input, [](Context& step) { playAtRandom(step.session, step.words.takeInt("the moves")); }}},
    {"reply", {Kind::Preparation, reply}},
    {"hold", {Kind::Preparation, [](Context& step) { step.session.getJava().hold(step.words.take("the action id")); }}},
    {"release", {Kind::Input, [](Context& step) { step.session.getJava().release(step.words.take("the action id")); }}},
    {"push", {Kind::Input, push}},
    {"notice", {Kind::Input, [](Context& step) { callNative(step, zolta::natives::notifyForLogin); }}},
    {"command", {Kind::Input, [](Context& step) { callNative(step, zolta::natives::command); }}},
    {"forget", {Kind::Preparation, [](Context& step) { step.session.getJournal().forget(); }}},
    {"allow-mistake",
     {Kind::Preparation,
      [](Context& step) { step.session.getJournal().allowMistake(unquote(step.words.take("the text"))); }}},
    {"dump", {Kind::Plain, dump}},
    {"shot", {Kind::Plain, shot}},
};

} // namespace

void runStep(Session& session, const Step& step) {
    Context context{session, Words(step.text), step.place};
    const std::string name = context.words.take("the step");
    const auto verb = kVerbs.find(name);
    // The message adds `flags` and `include`, which a script may hold but which are no verbs.
    if (verb == kVerbs.end()) {
        throw Mistake(fmt::format("{} is no step; these are: {} flags include", name, listKeys(kVerbs)));
    }
    if (verb->second.kind != Kind::Preparation) {
        session.launch();
    }
    verb->second.run(context);
    // Only the verb knows how many words it takes, so this comes after it has run. A surplus word
    // therefore fails the step when its effects have already happened, unless the verb checked
    // earlier.
    context.words.expectEnd();
    if (verb->second.kind == Kind::Input) {
        session.settle();
    }
}

} // namespace test::playing
